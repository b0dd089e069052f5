#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaItem.h"
#include "importer/ImportFields.h"
#include "importer/ImportedValues.h"

// A cell of a CSV row into the field of the record it is mapped to, as the services write
// their values; the reason when the field cannot take it. Ratings are on the scale given
// (5, 10 or 100). Lists and the kind are left to the caller.
ImportReason storeCell(ImportField field, std::string_view cell, int32_t ratingScale, TNMediaItem& r,
                       ChangedTexts& changes);

// The names of a list cell, split on what the cell separates them with: semicolons, else
// vertical bars, else commas.
std::vector<std::string_view> namesIn(std::string_view cell);
