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

private:
    std::string folded_;
    std::array<uint32_t, 256> skip_{};
};
