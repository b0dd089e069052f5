#pragma once

#include <filesystem>

#include "cli/CliServices.h"
#include "cli/Outcome.h"
#include "contacts/TNKontakty.h"
#include "core/TNSetup.h"
#include "document/CatalogueDocument.h"
#include "users/TNUzivatele.h"

// Writes an opened file in the current format, as the program saves it; the target is
// replaced only when everything was written.
Outcome resave(CatalogueDocument& doc, const std::filesystem::path& target, CliServices& services);
Outcome resave(TNKontakty& contacts, const std::filesystem::path& target, CliServices& services);
Outcome resave(TNSetup& setup, const std::filesystem::path& target, CliServices& services);
Outcome resave(TNUzivatele& users, const std::filesystem::path& target, CliServices& services);
