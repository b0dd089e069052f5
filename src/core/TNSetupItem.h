#pragma once

#include <cstdint>
#include <vector>

#include "core/FieldIO.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// Type codes of settings entries: they decide how the value is stored in the settings file.
namespace setupType {
inline constexpr uint8_t SmallInt = 1;           // UInt1
inline constexpr uint8_t Int = 2;                // UInt2
inline constexpr uint8_t LargeInt = 3;           // UInt4
inline constexpr uint8_t Flag = 4;               // Bool1
inline constexpr uint8_t ShortText = 50;         // Text8
inline constexpr uint8_t Text = 51;              // Text16
inline constexpr uint8_t LongText = 52;          // Text32
inline constexpr uint8_t Date = 90;              // Date4
inline constexpr uint8_t Time = 91;              // Time3
inline constexpr uint8_t Stamp = 92;             // Stamp7
inline constexpr uint8_t IntArray = 100;         // UInt4 elements
inline constexpr uint8_t ByteArray = 101;        // UInt1 elements
inline constexpr uint8_t WordArray = 102;        // UInt2 elements
inline constexpr uint8_t TextArray = 110;        // Text32 elements
inline constexpr uint8_t ShortTextArray = 111;   // Text8 elements
inline constexpr uint8_t MediumTextArray = 112;  // Text16 elements

constexpr bool isNumberArray(uint8_t type) { return type >= IntArray && type <= WordArray; }
constexpr bool isTextArray(uint8_t type) { return type >= TextArray && type <= MediumTextArray; }
}  // namespace setupType

// One named setting. For array types number is the element count.
struct TNSetupItem {
    // Far more than any setting needs; bounds what a damaged file can make us allocate.
    static constexpr uint32_t kMaxArrayCount = 1u << 20;

    uint8_t type = 0;
    TNString name;
    int32_t number = 0;
    TNString text;
    TNDatumCas stamp;
    std::vector<int32_t> numbers;
    std::vector<TNString> texts;

    // Type, name and the value in the form of the type. False when the input is damaged.
    // May throw std::bad_alloc; the settings store catches it.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

    friend bool operator==(const TNSetupItem&, const TNSetupItem&) = default;
};
