/*
 * Holds a text as one tagged address: the block stores the length, the bytes and a closing zero,
 * and the kInArena bit records which allocator owns it. A block_ of 0 owns nothing. Changes of
 * content build the new block before releasing the old one, so a failed allocation leaves the text
 * intact.
 */
#include "core/TNString.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "core/Arena.h"
#include "core/FoldedSearch.h"

TNString& TNString::operator=(const TNString& other) {
    if (this != &other && !assign(other.view())) throw std::bad_alloc();
    return *this;
}

TNString& TNString::operator=(TNString&& other) noexcept {
    // Without this check a self-move would free the block and then keep its address.
    if (this != &other) {
        release();
        block_ = std::exchange(other.block_, 0);
    }
    return *this;
}

void TNString::release() noexcept {
    if (!block_) return;
    if (block_ & kInArena)
        arena::release(start());
    else
        delete[] start();
}

// The size is checked before it is narrowed to 32 bits. Here failures throw, whereas assign
// returns false.
void TNString::construct(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("TNString too long");
    if (!replace(bytes.data(), bytes.size(), static_cast<int32_t>(bytes.size()))) throw std::bad_alloc();
}

uintptr_t TNString::newBlock(int32_t length) {
    // A text of 5 bytes takes kLengthBytes + 6.
    const size_t size = kLengthBytes + static_cast<size_t>(length) + 1;
    uintptr_t block = 0;
    // Alignment to 2 keeps the lowest address bit free for the tag. A null result means the heap
    // is used instead.
    if (void* inArena = arena::allocateInScope(size, 2)) {
        block = reinterpret_cast<uintptr_t>(inArena) | kInArena;
    } else {
        char* onHeap = new (std::nothrow) char[size];
        if (!onHeap) return 0;
        block = reinterpret_cast<uintptr_t>(onHeap);
    }
    char* start = reinterpret_cast<char*>(block & ~kInArena);
    // Copied bytewise because the block may be aligned to only 2.
    std::memcpy(start, &length, kLengthBytes);
    start[size - 1] = 0;
    return block;
}

// The source may lie inside the current block, as in resize, so it is copied before release. keep
// must not exceed length: growing 3 bytes to 5 copies 3 and zeroes 2.
bool TNString::replace(const char* source, size_t keep, int32_t length) {
    if (length == 0) {
        clear();
        return true;
    }
    const uintptr_t fresh = newBlock(length);
    if (!fresh) return false;
    char* bytes = reinterpret_cast<char*>(fresh & ~kInArena) + kLengthBytes;
    if (keep) std::memcpy(bytes, source, keep);
    std::memset(bytes + keep, 0, static_cast<size_t>(length) - keep);
    release();
    block_ = fresh;
    return true;
}

// Gives a buffer for the caller to fill: the old text is gone and the new bytes are not
// initialised, apart from the closing zero. On null the old text remains.
char* TNString::overwrite(int32_t length) {
    if (length < 0) return nullptr;
    if (length == 0) {
        clear();
        return data();
    }
    const uintptr_t fresh = newBlock(length);
    if (!fresh) return nullptr;
    release();
    block_ = fresh;
    return data();
}

bool TNString::resize(int32_t length) {
    if (length < 0) return false;
    if (length == this->length()) return true;
    const size_t keep = static_cast<size_t>(std::min(length, this->length()));
    return replace(data(), keep, length);
}

// A null pointer is refused and leaves the text unchanged; it does not count as empty.
bool TNString::assign(const char* text) {
    if (!text) return false;
    return assign(std::string_view(text));
}

bool TNString::assign(std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
    return replace(bytes.data(), bytes.size(), static_cast<int32_t>(bytes.size()));
}

std::optional<int32_t> TNString::find(std::string_view needle) const { return FoldedSearch(needle).find(view()); }
