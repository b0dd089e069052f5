#include "core/TNString.h"

#include <new>
#include <stdexcept>

#include "core/FoldedSearch.h"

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

std::optional<int32_t> TNString::find(std::string_view needle) const { return FoldedSearch(needle).find(bytes_); }
