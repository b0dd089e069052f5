#pragma once

#include <cstdint>

#include "document/CatalogueDocument.h"

// Fills the document with a new catalogue of that many records shaped like a collector's:
// every kind, media with tracks, cast and chapters, short Czech titles and notes, and a
// small cover thumbnail on about one record in ten. The same seed gives the same catalogue.
void generateCatalogue(CatalogueDocument& doc, int32_t records, uint32_t seed = 1);
