/*
 * Converts UTF-8 text into the Windows-1250 form a field keeps, or gives the reason it cannot.
 * `out` is written only after every check has passed, so a refusal leaves it as it was.
 */
#include "importer/ImportedText.h"

#include "core/Cp1250.h"

namespace {

constexpr size_t kLineBytes = 0xFF;
constexpr size_t kMemoBytes = 0xFFFF;

std::string withCrLf(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') joined += '\r';
        joined += text[i];
    }
    return joined;
}

}  // namespace

std::optional<std::string> importText(std::string_view utf8, ImportedTextKind kind, TNString& out) {
    const bool memo = kind == ImportedTextKind::Memo;
    if (!memo && utf8.find_first_of("\r\n") != std::string_view::npos) return "text nesmí mít více řádků";
    auto text = cp1250::fromUtf8(memo ? withCrLf(utf8) : std::string(utf8));
    if (!text) return "text obsahuje znak, který nelze uložit v kódování Windows-1250";
    const size_t limit = memo ? kMemoBytes : kLineBytes;
    // Measured after the conversion, where a character is one byte: "č" counts once, though UTF-8
    // needs two, and a line break counts twice.
    if (static_cast<size_t>(text->length()) > limit) return "text je delší než " + std::to_string(limit) + " znaků";
    out = std::move(*text);
    return std::nullopt;
}

std::string fieldReason(std::string_view caption, std::string_view reason) {
    return std::string(caption) + ": " + std::string(reason);
}
