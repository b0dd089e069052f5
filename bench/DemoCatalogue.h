#pragma once

#include <filesystem>

#include "core/Clock.h"
#include "document/CatalogueDocument.h"

// Fills the document with the demo catalogue "Moje sbírka": the records of DemoRecords.h,
// their loans (dated around the clock's today) and their covers, whose full pictures are
// written into coversFolder as the program keeps them. False when a picture cannot be made
// or written.
bool fillDemoCatalogue(CatalogueDocument& doc, const Clock& clock, const std::filesystem::path& coversFolder);
