#pragma once

#include <cstdint>
#include <string_view>

#include <string>
#include "catalogue/ColumnKind.h"

#include "catalogue/RecordView.h"
#include "core/CharacterOrder.h"

// How a catalogue list column sorts: not at all (the cover, the loan columns), by a number
// (dates count as numbers, level-wise) or by a text in the character order.
enum class KeyKind { None, Number, Text };
KeyKind keyKind(ColumnKind column);

// A record's key for a column, taken once so that sorting need not visit the records.
struct RecordKey {
    int64_t major = 0;      // the number; of a date: year, month, day
    int64_t minor = 0;      // of a date: hour, minute, second (milliseconds never count)
    std::string_view text;  // a view of the record's text

    // Three-way comparison (negative, zero, positive) of two keys of the same column.
    static int compare(const RecordKey& a, const RecordKey& b, KeyKind kind, const CharacterOrder& order);
};

// A text key views the record's text or, for a record kept as bytes, `scratch`, which the
// next call may overwrite.
RecordKey recordKey(ColumnKind column, const RecordView& record, std::string& scratch);
