#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A request target as the program sends it: a path and "name=value" parameters joined by "&",
// values URL-encoded ("+" a space, "%XX" a byte).
struct QueryText {
    std::string path;
    std::vector<std::pair<std::string, std::string>> params;

    // Nothing for a malformed target: a bad "%" escape, or a path that is not absolute.
    static std::optional<QueryText> parse(std::string_view target);

    // The first value of the name.
    const std::string* find(std::string_view name) const;
    // The first value of the name as a decimal number of at most ten digits, with an optional
    // "-"; nothing when it is missing or not such a number.
    std::optional<int64_t> number(std::string_view name) const;
};
