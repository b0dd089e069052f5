#include "importer/ImportedValues.h"

#include <algorithm>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "editor/NumericFields.h"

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

ImportReason importText(std::string_view utf8, ImportedTextKind kind, TNString& out) {
    const bool memo = kind == ImportedTextKind::Memo;
    if (!memo && utf8.find_first_of("\r\n") != std::string_view::npos) return "text nesmí mít více řádků";
    auto text = cp1250::fromUtf8(memo ? withCrLf(utf8) : std::string(utf8));
    if (!text) return "text obsahuje znak, který nelze uložit v kódování Windows-1250";
    const size_t limit = memo ? kMemoBytes : kLineBytes;
    if (static_cast<size_t>(text->length()) > limit) return "text je delší než " + std::to_string(limit) + " znaků";
    out = std::move(*text);
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ImportReason importNumber(std::string_view cell, std::string_view suffix, int32_t max, int32_t& out) {
    std::string_view text = trimmed(cell);
    if (!suffix.empty() && text.ends_with(suffix)) text = trimmed(text.substr(0, text.size() - suffix.size()));
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos ||
        digitsValue(text) > max)
        return "musí být celé číslo od 0 do " + std::to_string(max);
    out = digitsValue(text);
    return std::nullopt;
}

ImportReason importPrice(std::string_view cell, int32_t& hellers) {
    std::string text(trimmed(cell));
    if (text.ends_with("Kč")) text = std::string(trimmed(std::string_view(text).substr(0, text.size() - 3)));
    std::erase(text, ' ');
    const auto point = text.find_first_of(",.");
    const std::string crowns = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (crowns.empty() || crowns.size() > 6 || fraction.size() > 2 || !digitsOnly(crowns) || !digitsOnly(fraction))
        return "není částka v korunách (například 199,90)";
    fraction.resize(2, '0');
    const int32_t amount = joinMoney(digitsValue(crowns), digitsValue(fraction));
    if (!moneyFits(amount)) return "je vyšší než 655,35 Kč, víc soubor neuloží";
    hellers = amount;
    return std::nullopt;
}

ImportReason importYear(std::string_view cell, TNDatumCas& date) {
    if (trimmed(cell).empty()) return std::nullopt;
    int32_t year = 0;
    if (ImportReason bad = importNumber(cell, "", numericRule(NumericField::RokVydani).max, year)) return bad;
    date.year = static_cast<uint16_t>(year);
    date.month = 1;
    date.day = 1;
    return std::nullopt;
}

ImportReason checkNames(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        TNString text;
        if (ImportReason bad = importText(trimmed(name), ImportedTextKind::Line, text)) return bad;
    }
    return std::nullopt;
}

ImportReason importNames(const std::vector<std::string_view>& names, TNIdList& ids,
                         const std::function<int32_t(const TNString&)>& idOf) {
    std::vector<TNString> texts;
    for (const std::string_view name : names) {
        if (trimmed(name).empty()) continue;
        TNString text;
        if (ImportReason bad = importText(trimmed(name), ImportedTextKind::Line, text)) return bad;
        texts.push_back(std::move(text));
    }
    for (const TNString& text : texts) {
        const int32_t id = idOf(text);
        if (id < 0) return "seznam už nepřijme další hodnotu";
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return std::nullopt;
}

std::string fieldReason(std::string_view caption, std::string_view reason) {
    return std::string(caption) + ": " + std::string(reason);
}
