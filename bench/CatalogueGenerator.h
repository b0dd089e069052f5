#pragma once

#include <cstdint>

#include "document/CatalogueDocument.h"

// Fills the document with a new catalogue of that many records shaped like a collector's:
// every kind, media with tracks, cast and chapters, short Czech titles and notes, and a
// cover thumbnail on about one record in ten: one of a few made-up pictures, real JPEGs the
// list and the preview decode. The same seed gives the same catalogue.
void generateCatalogue(CatalogueDocument& doc, int32_t records, uint32_t seed = 1);
