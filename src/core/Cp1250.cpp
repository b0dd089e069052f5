/*
 * Converts text between UTF-8 and the single-byte code page 1250 by way of Unicode code points.
 * Going out, each byte is looked up in a table and written as UTF-8; coming in, nextCodePoint()
 * decodes and byteOf() searches the same table sorted by code point. The two ways in differ on
 * text that does not convert: fromUtf8() refuses the whole of it, while cz() puts question marks
 * in its place. The tables are constants built at compile time, so the functions share no changing
 * state.
 */
#include "core/Cp1250.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Code points of the bytes 0x80-0xFF. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, so every byte survives a trip through Unicode.
constexpr std::array<char16_t, 128> kUpper = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Three bytes are the longest form needed, since the table's entries are 16-bit. For example
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

namespace cp1250 {

// Decodes the sequence starting at i, which must lie inside the text. On success i moves past the
// sequence; on failure it stays put, so the caller decides how to go on, and a loop that neither
// stops nor advances i itself would never end.
std::optional<char32_t> nextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        // A continuation byte (0x80 to 0xBF) in first place, or a byte from 0xF8 up, matches no
        // lead pattern and is refused below.
        cp = b0 & 0x07;
    } else
        return std::nullopt;
    // The last continuation byte sits at i + extra, so that index must still be inside the text.
    if (i + static_cast<size_t>(extra) >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point each length may carry, indexed by the number of continuation bytes.
    // C0 80 decodes to 0, below 0x80, and is refused as overlong; surrogates and values past
    // 0x10FFFF are refused too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace cp1250

namespace {

// The upper half of the code page ordered by code point, for the way back.
struct Reverse {
    char16_t cp;
    unsigned char byte;
};
constexpr std::array<Reverse, 128> makeReverse() {
    std::array<Reverse, 128> r{};
    for (size_t i = 0; i < 128; ++i) r[i] = {kUpper[i], static_cast<unsigned char>(0x80 + i)};
    for (size_t i = 1; i < r.size(); ++i)  // insertion sort: constexpr and tiny
        for (size_t j = i; j > 0 && r[j - 1].cp > r[j].cp; --j) std::swap(r[j - 1], r[j]);
    return r;
}
constexpr std::array<Reverse, 128> kReverse = makeReverse();

}  // namespace

namespace cp1250 {

// Bytes below 0x80 equal their code points; the rest need a binary search, which relies on
// kReverse being sorted. 0x20AC gives 0x80, and a code point outside the page gives nothing.
std::optional<unsigned char> byteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    const auto it =
        std::lower_bound(kReverse.begin(), kReverse.end(), cp, [](const Reverse& r, char32_t c) { return r.cp < c; });
    if (it != kReverse.end() && it->cp == cp) return it->byte;
    return std::nullopt;
}

char32_t codePoint(unsigned char byte) { return byte < 0x80 ? byte : kUpper[byte - 0x80]; }

std::string toUtf8(std::string_view text) {
    std::string out;
    // Only a first guess: upper-half characters take two or three bytes, and the string grows if
    // needed.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        const char32_t cp = codePoint(static_cast<unsigned char>(c));
        appendUtf8(out, cp);
    }
    return out;
}

std::optional<TNString> fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto cp = nextCodePoint(utf8, i);
        if (!cp) return std::nullopt;
        const auto byte = byteOf(*cp);
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return TNString(out);
}

}  // namespace cp1250

using cp1250::byteOf;
using cp1250::nextCodePoint;

TNString cz(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto cp = nextCodePoint(utf8, i);
        if (!cp) {
            // Skips a single byte, so a broken sequence can give several question marks: E2 82 at
            // the end of the text gives two. A well-formed character without a byte in the page
            // gives just one.
            ++i;
            out.push_back('?');
            continue;
        }
        const auto byte = byteOf(*cp);
        out.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return TNString(out);
}
