/*
 * Builds the texts of the program's version from its numbers.
 */
#include "mainwindow/VersionInfo.h"

#include <cstdio>

namespace {

TNString formatted(const char* format, int32_t major, int32_t minor) {
    // Two 32-bit numbers with signs, a dot and the final zero take at most 24 characters.
    char text[32];
    std::snprintf(text, sizeof text, format, major, minor);
    return TNString(text);
}

}  // namespace

TNString VersionInfo::dotted() const { return formatted("%d.%02d", major, minor); }

TNString VersionInfo::compact() const { return formatted("%d%02d", major, minor); }

// With major 1 and minor 9, the name is followed by "1.09", or by "1" without the minor.
TNString VersionInfo::caption(bool withMinor, bool withSuffix) const {
    std::string text(name.view());
    text += ' ';
    text += withMinor ? std::string(dotted().view()) : std::to_string(major);
    if (withSuffix && !suffix.empty()) text += ' ' + std::string(suffix.view());
    return TNString(text);
}
