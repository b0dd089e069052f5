#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/TNString.h"

// The record editor's checked number fields: what they take while typing and on leaving.
// The fields of tracks and chapters stop at what their one or two bytes in the file hold.
enum class NumericField {
    PorizovaciCena,
    PorizovaciCenaHalere,
    Pujcovne,
    PujcovneHalere,
    Hodnoceni,
    RokVydani,
    CisloStopy,
    DelkaStopyMinuty,
    DelkaStopySekundy,
    DelkaVideoStopy,
    DatovyTok,
    VelikostSouboru,
    CisloKapitoly,
    OdStranky,
    PocetStranKapitoly,
};

struct NumericRule {
    const char* name;  // as the messages call the field (UTF-8)
    int32_t max;       // the range is 0..max
    int32_t digits;    // longest text
};
const NumericRule& numericRule(NumericField field);

// The value of a typed text that holds digits only ("" is 0); nothing when any other
// character is in it, which the field then undoes.
std::optional<int32_t> typedNumber(std::string_view text);

// How a field's value is written into it: hellers and seconds with two digits, a year of 0 as
// nothing.
TNString numberText(NumericField field, int32_t value);

// Leaving the field: a value outside the range becomes 0 and the user is told why.
struct LeftValue {
    int32_t value = 0;
    std::optional<TNString> message;  // titled "Chyba"; the field keeps the focus
};
LeftValue checkOnLeaving(NumericField field, int32_t value);

// The catalogue file keeps a few numbers in two bytes. Saving refuses larger values with
// these messages rather than storing other numbers.
TNString amountTooLargeText(std::string_view name);
inline constexpr int32_t kMaxStoredCount = 0xFFFF;
TNString countTooLargeText(std::string_view name, int32_t largest);

// A text field holds a character Windows-1250 has not got.
TNString unstorableTextText(std::string_view name);
