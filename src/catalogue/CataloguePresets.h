#pragma once

#include <cstdint>

#include "catalogue/TNSloupce.h"
#include "core/TNString.h"

// The built-in column presets of the catalogue list, chosen in the "Zobrazit" menu.
enum class CataloguePreset : int32_t { ZakladniSNahledy = 0, BezNahledu = 1, Pujcovna = 2, Vlastni = 3 };
inline constexpr int32_t kCataloguePresetCount = 4;

// Clears the set and fills it with the preset's columns. False for an index outside 0-3
// (set unchanged) or when memory runs out.
bool buildCataloguePreset(TNSloupce& set, int32_t preset);
// The preset's menu command text; empty for an index outside 0-3.
TNString cataloguePresetName(int32_t preset);
