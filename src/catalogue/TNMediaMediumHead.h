#pragma once

#include <array>
#include <cstdint>

#include "core/TNString.h"

// The fields every medium (audio or video) starts with: Typ UInt1, three reserved UInt1,
// Oznaceni, Nazev, Obsah as Text8.
struct TNMediaMediumHead {
    int32_t Typ = 0;  // medium type, see MediaEnums.h
    std::array<int32_t, 3> reservedBytes{};
    TNString Oznaceni;  // label such as "CD 1"
    TNString Nazev;
    TNString Obsah;

    friend bool operator==(const TNMediaMediumHead&, const TNMediaMediumHead&) = default;
};
