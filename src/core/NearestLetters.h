#pragma once

#include <optional>
#include <string_view>

#include "core/TNString.h"

// Text from outside in Windows-1250 although it may hold characters the code page cannot:
// each of them becomes its nearest letters (ø → o, è → e, æ → ae, Ж → Ž), a combining accent
// joins the letter before it where the code page has the pair, and a character nothing fits
// becomes "?".
struct NearestText {
    TNString text;
    bool changed = false;  // some character was replaced or left out
};

// Nothing when the bytes are not UTF-8.
std::optional<NearestText> nearestCp1250(std::string_view utf8);
