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

// The UTF-8 text as the field keeps it. Nothing is cut: a text too long is refused.
ImportReason importText(std::string_view utf8, ImportedTextKind kind, TNString& out);

std::string_view trimmed(std::string_view text);
// A whole number within 0..max, a trailing suffix (" %") allowed.
ImportReason importNumber(std::string_view text, std::string_view suffix, int32_t max, int32_t& out);
// "123", "123,45", "1 234,50 Kč" in crowns, into hellers up to what the file keeps.
ImportReason importPrice(std::string_view text, int32_t& hellers);
// A year alone: 1 January of it; empty text leaves the date alone.
ImportReason importYear(std::string_view text, TNDatumCas& date);
// Whether every name can be a category or keyword; checked for all lists of a row before any
// name is looked up, so a refused row creates nothing.
ImportReason checkNames(const std::vector<std::string_view>& names);
// Names of categories or keywords; idOf gives an entry's identifier (-1 when the list is full).
// Every name is checked before any is looked up, so a refused value creates nothing.
ImportReason importNames(const std::vector<std::string_view>& names, TNIdList& ids,
                         const std::function<int32_t(const TNString&)>& idOf);

// A refusal names the field: "Název: …".
std::string fieldReason(std::string_view caption, std::string_view reason);
