/*
 * Small conversions between program texts, numbers, markup and URL form, working byte by byte.
 * Money and digit sums are held in 64 bits and clamped before they are narrowed. urlEncode is
 * percentEncoded plus one replacement, and stripDiacritics, which changes its argument in place,
 * looks bytes up in a table built on its first use.
 */
#include "core/TextHelpers.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/Cp1250.h"

namespace {

constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinAmount = std::numeric_limits<int32_t>::min();

// The ranges are spelled out so that the locale has no say: an accented Windows-1250 byte is
// neither letter nor digit here.
bool isAsciiLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Byte-for-byte replacement table, built once from the accented letters and their bases.
std::array<uint8_t, 256> makeDiacriticsTable() {
    std::array<uint8_t, 256> table{};
    // Every byte first maps to itself, so only the listed letters change.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i);
    const TNString accented = cz("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    // Paired with the accented letters by position: both lists must keep the same order and
    // length, or the loop reads past this one.
    const std::string_view base = "acdeeinorstuuyzACDEEINORSTUUYZ";
    for (int32_t i = 0; i < accented.length(); ++i)
        table[accented[i]] = static_cast<uint8_t>(base[static_cast<size_t>(i)]);
    return table;
}

}  // namespace

int32_t digitsValue(std::string_view text) {
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        // Clamping at each digit keeps the next multiplication far inside 64 bits, however long
        // the text.
        value = std::min(value * 10 + (c - '0'), kMaxAmount);
    }
    return static_cast<int32_t>(value);
}

int32_t joinMoney(int32_t crowns, int32_t hellers) {
    // Widened before multiplying: 30,000,000 crowns make 3,000,000,000, which is then cut to
    // 2,147,483,647.
    const int64_t amount = int64_t{crowns} * 100 + hellers;
    return static_cast<int32_t>(std::clamp(amount, kMinAmount, kMaxAmount));
}

// Division truncates towards zero, so both parts carry the sign: -150 gives -1 and -50.
Money splitMoney(int32_t amount) { return {amount / 100, amount % 100}; }

std::string markupEscaped(std::string_view text, std::string_view lineBreak) {
    std::string out;
    out.reserve(text.size());
    // One pass over the source, so the & of an entity just written is not escaped again.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += lineBreak;
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string percentEncoded(std::string_view text, std::string_view kept) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 0x7F too.
        const auto c = static_cast<unsigned char>(ch);
        if (isAsciiLetterOrDigit(c) || kept.find(ch) != std::string_view::npos) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

TNString urlEncode(std::string_view text) {
    // Spaces pass through first; a real '+' is already %2B when they become '+', so the two stay
    // distinct.
    std::string out = percentEncoded(text, " ");
    std::replace(out.begin(), out.end(), ' ', '+');
    return TNString(out);
}

void stripDiacritics(TNString& text) {
    static const std::array<uint8_t, 256> kTable = makeDiacriticsTable();
    uint8_t* bytes = text.bytes();
    for (int32_t i = 0; i < text.length(); ++i) bytes[i] = kTable[bytes[i]];
}

bool hasForeignCharacter(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) != std::string_view::npos;
}

TNString concat(std::initializer_list<std::string_view> parts) {
    std::string all;
    for (std::string_view part : parts) all += part;
    return TNString(all);
}
