/*
 * Builds the default column sets and carries all the sets to and from the catalogue file; reading
 * fills a temporary object that replaces this one only after everything succeeded.
 */
#include "catalogue/CatalogueColumnSets.h"

#include <utility>

#include "catalogue/CataloguePresets.h"

int32_t CatalogueColumnSets::presetIndex(int32_t setting) {
    return setting >= 0 && setting < kCataloguePresetCount ? setting : 0;
}

size_t CatalogueColumnSets::presetSlot(int32_t index) { return static_cast<size_t>(presetIndex(index)); }

bool CatalogueColumnSets::rebuildDefaults(int32_t index) {
    if (index == kRebuildAll) {
        spare().clear();
        for (int32_t p = 0; p < kCataloguePresetCount; ++p)
            if (!buildCataloguePreset(preset(p), p)) return false;
        return true;
    }
    // The range is tested before preset() is called, because preset(7) would hand over the set of
    // preset 0.
    return index >= 0 && index < kCataloguePresetCount && buildCataloguePreset(preset(index), index);
}

bool CatalogueColumnSets::read(FieldReader& r, uint16_t catalogueVersion) {
    if (catalogueVersion == 1) {
        // This set is read only to move the reader past its block; the values are dropped in
        // favour of the defaults.
        TNSloupce stored;
        if (!stored.read(r)) return false;
        CatalogueColumnSets defaults;
        if (!defaults.rebuildDefaults(kRebuildAll)) {
            r.fail();
            return false;
        }
        *this = std::move(defaults);
        return true;
    }
    if (catalogueVersion != 2) {
        r.fail();
        return false;
    }
    CatalogueColumnSets stored;
    for (TNSloupce& set : stored.sets_)
        if (!set.read(r)) return false;
    *this = std::move(stored);
    return true;
}

void CatalogueColumnSets::write(FieldWriter& w) const {
    // The order is the one read expects: the four presets, then the spare set.
    for (const TNSloupce& set : sets_) set.write(w);
}
