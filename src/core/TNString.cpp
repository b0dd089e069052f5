#include "core/TNString.h"

#include <new>
#include <stdexcept>

namespace {
uint8_t foldAscii(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c + ('a' - 'A')) : c; }
}  // namespace

bool TNString::resize(int32_t length) {
    if (length < 0) return false;
    try {
        bytes_.resize(static_cast<size_t>(length), '\0');
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

bool TNString::assign(const char* text) {
    if (!text) return false;
    return assign(std::string_view(text));
}

bool TNString::assign(std::string_view bytes) {
    try {
        bytes_.assign(bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

std::optional<int32_t> TNString::find(std::string_view needle) const {
    const size_t n = needle.size();
    if (n == 0 || n > bytes_.size()) return std::nullopt;
    const auto* hay = reinterpret_cast<const uint8_t*>(bytes_.data());
    const auto* ndl = reinterpret_cast<const uint8_t*>(needle.data());
    const uint8_t first = foldAscii(ndl[0]);
    for (size_t start = 0; start + n <= bytes_.size(); ++start) {
        if (foldAscii(hay[start]) != first) continue;
        size_t i = 1;
        while (i < n && foldAscii(hay[start + i]) == foldAscii(ndl[i])) ++i;
        if (i == n) return static_cast<int32_t>(start);
    }
    return std::nullopt;
}
