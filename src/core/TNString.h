#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's byte string: Windows-1250 text or binary data (cover thumbnails).
// The held bytes are always followed by a zero byte, so data() is a C string too.
//
// A catalogue holds millions of short texts, so up to 22 bytes live inside the object
// itself and a longer value takes one heap block of exactly its size: opening a large
// catalogue then costs few allocations and little memory.
class TNString {
public:
    TNString() noexcept { setEmpty(); }
    TNString(std::string_view bytes) { construct(bytes); }  // NOLINT: bytes convert freely
    TNString(const char* text) { construct(text ? std::string_view(text) : std::string_view()); }  // NOLINT
    TNString(const std::string& bytes) { construct(bytes); }  // NOLINT
    TNString(const TNString& other) { construct(other.view()); }
    TNString(TNString&& other) noexcept;
    TNString& operator=(const TNString& other);
    TNString& operator=(TNString&& other) noexcept;
    ~TNString() { release(); }

    int32_t length() const { return onHeap() ? heap_.length : small_.length; }
    bool empty() const { return length() == 0; }
    const char* data() const { return onHeap() ? heap_.bytes : small_.bytes; }
    char* data() { return onHeap() ? heap_.bytes : small_.bytes; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(data()); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(data()); }
    std::string_view view() const { return {data(), static_cast<size_t>(length())}; }
    uint8_t operator[](int32_t i) const { return bytes()[i]; }

    void clear() noexcept {
        release();
        setEmpty();
    }
    // New bytes are zero. False (value unchanged) for a negative length or when memory runs out.
    bool resize(int32_t length);
    // False (value unchanged) for a null text or when memory runs out.
    bool assign(const char* text);
    bool assign(std::string_view bytes);

    // Case-insensitive for A-Z only; accented letters must match exactly.
    // The position of the first occurrence, or nothing for an empty or longer needle.
    std::optional<int32_t> find(std::string_view needle) const;
    bool contains(std::string_view needle) const { return find(needle).has_value(); }

    friend bool operator==(const TNString& a, const TNString& b) { return a.view() == b.view(); }

private:
    static constexpr int32_t kSmallCapacity = 22;
    static constexpr uint8_t kOnHeap = 0xFF;

    // Both forms begin with the same byte, so it tells which one is in use.
    struct Small {
        uint8_t length;
        char bytes[kSmallCapacity + 1];
    };
    struct Heap {
        uint8_t tag;  // kOnHeap
        int32_t length;
        char* bytes;  // length + 1 bytes
    };

    bool onHeap() const { return small_.length == kOnHeap; }
    void setEmpty() noexcept { small_ = Small{}; }
    void release() noexcept {
        if (onHeap()) delete[] heap_.bytes;
    }
    // Throws std::bad_alloc like any constructor that cannot get its memory.
    void construct(std::string_view bytes);
    // Replaces the value by `keep` bytes of `source` and zeros up to `length`; false when
    // memory runs out, the value then unchanged. `source` may point into this value.
    bool replace(const char* source, size_t keep, int32_t length);

    union {
        Small small_;
        Heap heap_;
    };
};
