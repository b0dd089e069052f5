#include "core/TNString.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "core/FoldedSearch.h"

TNString::TNString(TNString&& other) noexcept {
    std::memcpy(static_cast<void*>(this), &other, sizeof(TNString));
    other.setEmpty();
}

TNString& TNString::operator=(const TNString& other) {
    if (this != &other && !assign(other.view())) throw std::bad_alloc();
    return *this;
}

TNString& TNString::operator=(TNString&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(static_cast<void*>(this), &other, sizeof(TNString));
        other.setEmpty();
    }
    return *this;
}

void TNString::construct(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("TNString too long");
    setEmpty();
    if (!replace(bytes.data(), bytes.size(), static_cast<int32_t>(bytes.size()))) throw std::bad_alloc();
}

bool TNString::replace(const char* source, size_t keep, int32_t length) {
    const auto size = static_cast<size_t>(length);
    if (length <= kSmallCapacity) {
        // memmove: the kept bytes may be this value's own.
        char held[kSmallCapacity + 1] = {};
        if (keep) std::memmove(held, source, keep);
        release();
        small_.length = static_cast<uint8_t>(length);
        std::memcpy(small_.bytes, held, sizeof held);
        return true;
    }
    char* block = new (std::nothrow) char[size + 1];
    if (!block) return false;
    if (keep) std::memcpy(block, source, keep);
    std::memset(block + keep, 0, size + 1 - keep);
    release();
    heap_.tag = kOnHeap;
    heap_.length = length;
    heap_.bytes = block;
    return true;
}

bool TNString::resize(int32_t length) {
    if (length < 0) return false;
    if (length == this->length()) return true;
    const size_t keep = static_cast<size_t>(std::min(length, this->length()));
    return replace(data(), keep, length);
}

bool TNString::assign(const char* text) {
    if (!text) return false;
    return assign(std::string_view(text));
}

bool TNString::assign(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
    return replace(bytes.data(), bytes.size(), static_cast<int32_t>(bytes.size()));
}

std::optional<int32_t> TNString::find(std::string_view needle) const { return FoldedSearch(needle).find(view()); }
