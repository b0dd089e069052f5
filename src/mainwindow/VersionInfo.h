#pragma once

#include <cstdint>

#include "core/TNString.h"

// The program's name and version as titles and the status bar show them.
struct VersionInfo {
    TNString name;
    int32_t major = 0;
    int32_t minor = 0;
    TNString suffix;

    int32_t number() const { return major * 100 + minor; }  // 109
    TNString dotted() const;                                // "1.09"
    TNString compact() const;                               // "109"
    // Name and major; ".09" when the minor is asked for; " suffix" when asked and not empty.
    TNString caption(bool withMinor, bool withSuffix) const;
};
