#pragma once

#include <array>
#include <cstdint>

#include "catalogue/TNSloupce.h"
#include "core/FieldIO.h"

// The column sets the catalogue file carries: the four presets of the catalogue list and a
// spare set that nothing fills. A new set of sets is empty until the defaults are rebuilt.
class CatalogueColumnSets {
public:
    static constexpr int32_t kSetCount = 5;
    static constexpr int32_t kRebuildAll = -1;

    // The preset a setting names: an index outside 0-3 (say from a damaged setting) is preset 0.
    static int32_t presetIndex(int32_t setting);

    // The preset's set; an index outside 0-3 gives preset 0.
    TNSloupce& preset(int32_t index) { return sets_[presetSlot(index)]; }
    const TNSloupce& preset(int32_t index) const { return sets_[presetSlot(index)]; }
    const TNSloupce& spare() const { return sets_.back(); }
    TNSloupce& spare() { return sets_.back(); }

    // Clears and rebuilds one preset (0-3), or with kRebuildAll clears all five and rebuilds
    // the presets. False for any other index or when memory runs out.
    bool rebuildDefaults(int32_t index);

    // The block of a catalogue file of that version: version 1 holds one set, which is read
    // and then replaced by all defaults; version 2 holds the five sets. Any failure returns
    // false, marks the reader failed and leaves the sets as they were.
    bool read(FieldReader& r, uint16_t catalogueVersion);
    void write(FieldWriter& w) const;  // the version-2 form

    friend bool operator==(const CatalogueColumnSets&, const CatalogueColumnSets&) = default;

private:
    static size_t presetSlot(int32_t index);

    std::array<TNSloupce, kSetCount> sets_;
};
