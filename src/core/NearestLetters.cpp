/*
 * Converts UTF-8 one code point at a time, trying the cheapest answer first: the code page's own
 * byte, then joining a combining mark to the letter before it, then the replacement table, and at
 * last "?". The two tables come from the included file, which needs the structs declared above it.
 */
#include "core/NearestLetters.h"

#include <algorithm>
#include <string>

#include "core/Cp1250.h"

namespace {

struct Replacement {
    char32_t cp;
    const char* text;  // Windows-1250
};

struct Composed {
    char base;
    char32_t mark;
    unsigned char letter;
};

#include "core/NearestLettersTable.inc"

bool isCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Binary search, so kReplacements must stay sorted by cp; an entry out of order could make others
// unfindable.
const char* replacementOf(char32_t cp) {
    const auto* end = std::end(kReplacements);
    const auto* found =
        std::lower_bound(std::begin(kReplacements), end, cp, [](const Replacement& r, char32_t c) { return r.cp < c; });
    return found != end && found->cp == cp ? found->text : nullptr;
}

// The letter the mark makes of the base, or 0.
unsigned char composed(char base, char32_t mark) {
    for (const Composed& c : kComposed)
        if (c.base == base && c.mark == mark) return c.letter;
    return 0;
}

}  // namespace

std::optional<NearestText> nearestCp1250(std::string_view utf8) {
    NearestText result;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // nextCodePoint moves i past the character it reads, which is why the loop has no step of
        // its own.
        const auto cp = cp1250::nextCodePoint(utf8, i);
        if (!cp) return std::nullopt;
        if (const auto byte = cp1250::byteOf(*cp)) {
            out.push_back(static_cast<char>(*byte));
            continue;
        }
        if (isCombiningMark(*cp)) {
            // A letter and its accent the code page holds as one letter lose nothing.
            if (const unsigned char letter = out.empty() ? 0 : composed(out.back(), *cp))
                out.back() = static_cast<char>(letter);
            else
                result.changed = true;
            continue;
        }
        result.changed = true;
        const char* nearest = replacementOf(*cp);
        out += nearest ? nearest : "?";
    }
    result.text = TNString(out);
    return result;
}
