#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The program's byte string: Windows-1250 text or binary data (cover thumbnails).
// The held bytes are always followed by a zero byte, so data() is a C string too.
//
// A catalogue holds millions of texts, many of them empty, so the object is one word: an
// empty value holds no block, any other one block of exactly its size, taken from the
// arena of a catalogue being read (core/Arena.h) or else from the heap.
class TNString {
public:
    TNString() noexcept = default;
    TNString(std::string_view bytes) { construct(bytes); }  // NOLINT: bytes convert freely
    TNString(const char* text) { construct(text ? std::string_view(text) : std::string_view()); }  // NOLINT
    TNString(const std::string& bytes) { construct(bytes); }                                       // NOLINT
    TNString(const TNString& other) { construct(other.view()); }
    TNString(TNString&& other) noexcept : block_(std::exchange(other.block_, 0)) {}
    TNString& operator=(const TNString& other);
    TNString& operator=(TNString&& other) noexcept;
    ~TNString() { release(); }

    int32_t length() const {
        int32_t n = 0;
        if (block_) std::memcpy(&n, start(), kLengthBytes);
        return n;
    }
    bool empty() const { return block_ == 0; }
    const char* data() const { return block_ ? start() + kLengthBytes : noBytes_; }
    char* data() { return block_ ? start() + kLengthBytes : noBytes_; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(data()); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(data()); }
    std::string_view view() const { return {data(), static_cast<size_t>(length())}; }
    uint8_t operator[](int32_t i) const { return bytes()[i]; }

    void clear() noexcept {
        release();
        block_ = 0;
    }
    // New bytes are zero. False (value unchanged) for a negative length or when memory runs out.
    bool resize(int32_t length);
    // Replaces the value by `length` bytes the caller fills at once: their place, or null
    // (value unchanged) for a negative length or when memory runs out.
    char* overwrite(int32_t length);
    // False (value unchanged) for a null text or when memory runs out.
    bool assign(const char* text);
    bool assign(std::string_view bytes);

    // Case-insensitive for A-Z only; accented letters must match exactly.
    // The position of the first occurrence, or nothing for an empty or longer needle.
    std::optional<int32_t> find(std::string_view needle) const;
    bool contains(std::string_view needle) const { return find(needle).has_value(); }

    friend bool operator==(const TNString& a, const TNString& b) { return a.view() == b.view(); }

private:
    // A block is the length as int32_t, the bytes and a zero byte.
    static constexpr size_t kLengthBytes = sizeof(int32_t);
    // Set in the word of a block in an arena. Blocks are packed there at even addresses
    // only, so the mark stays free; their length is read byte by byte.
    static constexpr uintptr_t kInArena = 1;
    // What data() of an empty value points to; nothing may write into it.
    inline static char noBytes_[1] = {};

    char* start() const { return reinterpret_cast<char*>(block_ & ~kInArena); }
    void release() noexcept;
    // Throws std::bad_alloc like any constructor that cannot get its memory.
    void construct(std::string_view bytes);
    // Replaces the value by `keep` bytes of `source` and zeros up to `length`; false when
    // memory runs out, the value then unchanged. `source` may point into this value.
    bool replace(const char* source, size_t keep, int32_t length);
    // A block for a value of that length with nothing but its length and final zero written.
    static uintptr_t newBlock(int32_t length);

    uintptr_t block_ = 0;  // 0 for an empty value
};
