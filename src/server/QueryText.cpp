/*
 * Splits a request target at its first "?" into a decoded path and decoded name and value pairs,
 * which find and number then search. Pairs are cut at "&" and "=" before decoding, so an escaped
 * "%26" stays inside its value. One bad escape rejects the whole target.
 */
#include "server/QueryText.h"

#include <charconv>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> decoded(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be present: "%41" gives 4 * 16 + 1 = 65, the letter A, while "%4"
            // at the end is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<QueryText> QueryText::parse(std::string_view target) {
    QueryText query;
    const size_t mark = target.find('?');
    // In the path "+" stays a plus sign; only parameters turn it into a space.
    auto path = decoded(target.substr(0, mark), false);
    if (!path || !path->starts_with('/')) return std::nullopt;
    query.path = std::move(*path);
    if (mark == std::string_view::npos) return query;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Empty pairs, as in "a=1&&b=2", are skipped.
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        auto name = decoded(pair.substr(0, equals), true);
        // The first "=" divides, so "a=b=c" has the value "b=c"; a name without "=" gets an empty
        // value.
        auto value = decoded(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
        if (!name || !value) return std::nullopt;
        query.params.emplace_back(std::move(*name), std::move(*value));
    }
    return query;
}

std::optional<int64_t> QueryText::number(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) return std::nullopt;
    const std::string_view text = *value;
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    // Ten digits fit easily in 64 bits, so the conversion cannot overflow, though the result can
    // exceed 32 bits. A lone "-" is refused.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return negative ? -n : n;
}

const std::string* QueryText::find(std::string_view name) const {
    for (const auto& [n, v] : params)
        if (n == name) return &v;
    return nullptr;
}
