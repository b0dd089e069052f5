#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's byte string: Windows-1250 text or binary data (cover thumbnails).
// The held bytes are always followed by a zero byte, so data() is a C string too.
class TNString {
public:
    TNString() = default;
    TNString(std::string_view bytes) : bytes_(bytes) {}  // NOLINT: bytes convert freely
    TNString(const char* text) : bytes_(text ? text : "") {}  // NOLINT
    TNString(const std::string& bytes) : bytes_(bytes) {}      // NOLINT
    TNString(std::string&& bytes) : bytes_(std::move(bytes)) {}  // NOLINT

    int32_t length() const { return static_cast<int32_t>(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }
    const char* data() const { return bytes_.c_str(); }
    char* data() { return bytes_.data(); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(bytes_.data()); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(bytes_.data()); }
    std::string_view view() const { return bytes_; }
    uint8_t operator[](int32_t i) const { return static_cast<uint8_t>(bytes_[static_cast<size_t>(i)]); }

    void clear() { bytes_.clear(); }
    // New bytes are zero. False (value unchanged) for a negative length or when memory runs out.
    bool resize(int32_t length);
    // False (value unchanged) for a null text or when memory runs out.
    bool assign(const char* text);
    bool assign(std::string_view bytes);

    // Case-insensitive for A-Z only; accented letters must match exactly.
    // The position of the first occurrence, or nothing for an empty or longer needle.
    std::optional<int32_t> find(std::string_view needle) const;
    bool contains(std::string_view needle) const { return find(needle).has_value(); }

    friend bool operator==(const TNString&, const TNString&) = default;

private:
    std::string bytes_;
};
