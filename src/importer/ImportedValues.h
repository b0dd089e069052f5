#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/IdList.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// Values from outside made into record fields. Each gives the reason (Czech, UTF-8) when
// the field cannot take the value, and leaves the field alone then.
using ImportReason = std::optional<std::string>;

// How a record field keeps its text in the catalogue file.
enum class ImportedTextKind {
    Line,  // one line of at most 255 bytes
    Memo,  // lines joined by CR LF, at most 65535 bytes
};

// A text stored otherwise than it came: characters Windows-1250 lacks became their nearest
// letters, or it was cut to its field.
struct ChangedText {
    std::string from;     // UTF-8, as it came
    std::string to;       // UTF-8, as stored
    size_t cutTo = 0;     // the field's size when the text was cut, else 0
    std::string leftOut;  // why the value was not stored at all, else empty
};
using ChangedTexts = std::vector<ChangedText>;

// The UTF-8 text as the field keeps it: characters Windows-1250 lacks become their nearest
// letters and a text longer than the field is cut to it, either told in changes. Refused
// only when a line holds line breaks or the bytes are not UTF-8.
ImportReason importText(std::string_view utf8, ImportedTextKind kind, TNString& out, ChangedTexts& changes);

std::string_view trimmed(std::string_view text);
// A whole number within 0..max, a trailing suffix (" %") allowed.
ImportReason importNumber(std::string_view text, std::string_view suffix, int32_t max, int32_t& out);
// "123", "123,45", "1 234,50 Kč" in crowns, into hellers up to what the file keeps.
ImportReason importPrice(std::string_view text, int32_t& hellers);
// A year alone, or the year of a date: 1 January of it; empty text leaves the date alone.
ImportReason importYear(std::string_view text, TNDatumCas& date);
// A date as services write it: "2019-05-03", "2019/05/03", ISO date and time, "3. 5. 2019";
// its day, month and year. Empty text leaves the date alone.
ImportReason importDate(std::string_view text, TNDatumCas& date);
// A rating on a scale of 5 stars (halves too), 10 points or 100 per cent, in per cent.
ImportReason importRating(std::string_view text, int32_t scale, int32_t& percent);
// Whether a cell says the item was read or seen: a yes, the shelf "read", the date it was.
bool seenIn(std::string_view text);
// A spreadsheet's way of keeping digits as text, ="9788020415735", without its wrapping.
std::string_view unwrappedFormula(std::string_view text);
// Whether every name can be a category or keyword; checked for all lists of a row before any
// name is looked up, so a refused row creates nothing.
ImportReason checkNames(const std::vector<std::string_view>& names);
// Names of categories or keywords; idOf gives an entry's identifier (-1 when the list is full).
// Every name is checked before any is looked up, so a refused value creates nothing.
ImportReason importNames(const std::vector<std::string_view>& names, TNIdList& ids,
                         const std::function<int32_t(const TNString&)>& idOf, ChangedTexts& changes);

// A refusal names the field: "Název: …".
std::string fieldReason(std::string_view caption, std::string_view reason);
