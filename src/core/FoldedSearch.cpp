/*
 * Searches by Horspool's method over folded bytes. The constructor folds the needle and fills the
 * skip table; both kinds of search then run the same loop in findWith and differ only in how they
 * read a byte of the haystack.
 */
#include "core/FoldedSearch.h"

namespace {
uint8_t fold(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + ('a' - 'A')) : c; }
uint8_t foldAt(std::string_view s, size_t i) { return fold(static_cast<uint8_t>(s[i])); }
}  // namespace

FoldedSearch::FoldedSearch(std::string_view needle) {
    folded_.reserve(needle.size());
    for (size_t i = 0; i < needle.size(); ++i) folded_ += static_cast<char>(foldAt(needle, i));
    const auto n = static_cast<uint32_t>(folded_.size());
    skip_.fill(n);
    // Later positions overwrite earlier ones, so a byte keeps its smallest distance to the end:
    // "abca" gives a 3, b 2, c 1 and all others 4. The last byte is left out, since its distance
    // of 0 would keep the search from moving on.
    for (uint32_t i = 0; i + 1 < n; ++i) skip_[foldAt(folded_, i)] = n - 1 - i;
}

std::optional<int32_t> FoldedSearch::find(std::string_view haystack) const {
    return findWith(haystack, [](std::string_view s, size_t i) { return foldAt(s, i); });
}

std::optional<int32_t> FoldedSearch::findComplemented(std::string_view haystack) const {
    // The complement is undone before folding, because the A-Z test holds only for the plain byte.
    return findWith(haystack, [](std::string_view s, size_t i) { return fold(static_cast<uint8_t>(~s[i])); });
}

template <class ByteAt>
std::optional<int32_t> FoldedSearch::findWith(std::string_view haystack, ByteAt byteAt) const {
    const size_t n = folded_.size();
    if (n == 0 || n > haystack.size()) return std::nullopt;
    const size_t last = n - 1;
    for (size_t start = 0; start + n <= haystack.size();) {
        const uint8_t tail = byteAt(haystack, start + last);
        if (tail == static_cast<uint8_t>(folded_[last])) {
            size_t i = 0;
            while (i < last && byteAt(haystack, start + i) == static_cast<uint8_t>(folded_[i])) ++i;
            if (i == last) return static_cast<int32_t>(start);
        }
        start += skip_[tail];
    }
    return std::nullopt;
}
