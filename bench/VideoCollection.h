#pragma once

#include <cstdint>

#include "document/CatalogueDocument.h"

// Fills the document with a new catalogue of that many films as people keep them: title,
// director, year, one or two genres, country, three to five cast members, running time,
// rating, a note of about 200 characters and one medium; no covers. The same seed gives the
// same catalogue.
void generateVideoCollection(CatalogueDocument& doc, int32_t records, uint32_t seed = 1);
