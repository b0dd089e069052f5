#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TNString.h"

// How a record field keeps its text in the catalogue file.
enum class ImportedTextKind {
    Line,  // one line of at most 255 bytes
    Memo,  // lines joined by CR LF, at most 65535 bytes
};

// The UTF-8 text as the field keeps it; the reason (Czech, UTF-8) when the field cannot
// hold it. Nothing is cut: a text too long is refused.
std::optional<std::string> importText(std::string_view utf8, ImportedTextKind kind, TNString& out);

// A refusal names the field: "Název: …".
std::string fieldReason(std::string_view caption, std::string_view reason);
