#pragma once

#include <cstdint>

#include "core/FieldIO.h"
#include "core/TNString.h"

// A contact group. Contacts refer to it by id.
struct TNSkupinaKontaktu {
    static constexpr uint32_t kDefaultColour = 0xFFFFFF;
    // id, colour, an empty name and an empty description
    static constexpr uint32_t kMinimumFileBytes = 4 + 4 + 1 + 2;

    int32_t id = 0;
    uint32_t colour = kDefaultColour;  // kept for the other product sharing the file; not shown here
    TNString name;
    TNString description;

    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

    friend bool operator==(const TNSkupinaKontaktu&, const TNSkupinaKontaktu&) = default;
};
