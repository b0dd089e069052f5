#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A text looked for in many others, as the program searches: the letters A-Z match either
// case, every other byte (accented letters too) only itself. The text is prepared once, so
// each search skips ahead by up to its length (Horspool).
class FoldedSearch {
public:
    explicit FoldedSearch(std::string_view needle);

    // Position of the first occurrence; nothing for an empty needle or one longer than the text.
    std::optional<int32_t> find(std::string_view haystack) const;
    bool foundIn(std::string_view haystack) const { return find(haystack).has_value(); }
    // The same in a text stored with every byte complemented, as the data files keep texts.
    std::optional<int32_t> findComplemented(std::string_view haystack) const;
    bool foundInComplemented(std::string_view haystack) const { return findComplemented(haystack).has_value(); }

private:
    template <class ByteAt>
    std::optional<int32_t> findWith(std::string_view haystack, ByteAt byteAt) const;

    std::string folded_;
    std::array<uint32_t, 256> skip_{};
};
