/*
 * Decodes UTF-16 from another source piece by piece and gives it out as UTF-8. read serves bytes
 * from pending_ and calls refill when they run out. refill decodes whole units from raw_ and
 * carries over what a piece cuts apart: an odd byte stays at the front of raw_, a high surrogate
 * in highSurrogate_. rewind has to clear all of this along with the source's position.
 */
#include "importer/Utf16Source.h"

#include <algorithm>
#include <cstring>

namespace {

// U+010D, for example, becomes the two bytes C4 8D. Surrogates are not passed here: refill joins
// them or replaces them first.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

Utf16Source::Mark Utf16Source::markOf(std::string_view start) {
    if (start.starts_with("\xFF\xFE")) return Mark::LittleEndian;
    if (start.starts_with("\xFE\xFF")) return Mark::BigEndian;
    return Mark::None;
}

bool Utf16Source::rewind() {
    started_ = false;
    ended_ = false;
    rawFilled_ = 0;
    pending_.clear();
    pendingAt_ = 0;
    highSurrogate_ = 0;
    return source_.rewind();
}

// Decodes the next piece of the file into pending_; false when reading failed.
bool Utf16Source::refill() {
    pending_.clear();
    pendingAt_ = 0;
    const ptrdiff_t got = source_.read(raw_.data() + rawFilled_, raw_.size() - rawFilled_);
    if (got < 0) return false;
    rawFilled_ += static_cast<size_t>(got);
    size_t at = 0;
    // When the first read brings a single byte, the mark is skipped after the next one. Its value
    // is not looked at, since bigEndian_ already tells the order.
    if (!started_ && rawFilled_ >= 2) {
        started_ = true;
        at = 2;  // the mark
    }
    if (got == 0) ended_ = true;
    for (; at + 1 < rawFilled_; at += 2) {
        const auto b0 = static_cast<unsigned char>(raw_[at]);
        const auto b1 = static_cast<unsigned char>(raw_[at + 1]);
        const auto unit = static_cast<char16_t>(bigEndian_ ? (b0 << 8) | b1 : (b1 << 8) | b0);
        if (highSurrogate_ != 0) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
                appendUtf8(pending_, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            // Only the lone high surrogate is replaced; the unit after it is still decoded on its
            // own below.
            appendUtf8(pending_, kReplacement);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            highSurrogate_ = unit;
        else
            appendUtf8(pending_, unit >= 0xDC00 && unit <= 0xDFFF ? kReplacement : unit);
    }
    const size_t left = rawFilled_ - at;
    std::memmove(raw_.data(), raw_.data() + at, left);
    rawFilled_ = left;
    // A waiting surrogate and an odd byte at the end together make one U+FFFD.
    if (ended_ && (highSurrogate_ != 0 || rawFilled_ > 0)) {
        appendUtf8(pending_, kReplacement);
        highSurrogate_ = 0;
        rawFilled_ = 0;
    }
    return true;
}

ptrdiff_t Utf16Source::read(char* buffer, size_t size) {
    // A piece can decode to nothing, as when it holds only the mark, so this repeats until there
    // are bytes, an error or the end.
    while (pendingAt_ == pending_.size()) {
        if (ended_) return 0;
        if (!refill()) return -1;
    }
    const size_t count = std::min(size, pending_.size() - pendingAt_);
    std::memcpy(buffer, pending_.data() + pendingAt_, count);
    pendingAt_ += count;
    return static_cast<ptrdiff_t>(count);
}
