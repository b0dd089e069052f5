#pragma once

#include <ostream>

#include "cli/FileKind.h"
#include "cli/OpenedFile.h"
#include "contacts/TNKontakty.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "users/TNUzivatele.h"

// "name: value" lines: the kind, the header's version and the counts of the file.
void printInfo(std::ostream& out, const FileHeader& header, const CountedCatalogue& catalogue);
void printInfo(std::ostream& out, const FileHeader& header, const TNKontakty& contacts);
void printInfo(std::ostream& out, const FileHeader& header, const TNSetup& setup);
void printInfo(std::ostream& out, const FileHeader& header, const TNUzivatele& users);
