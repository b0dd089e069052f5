/*
 * Turns the UTF-8 cells of an import into the values a record stores. Each import function returns
 * nothing on success and a Czech reason on refusal, and those for a single value write their
 * output only once it is accepted. Text is altered rather than refused where possible: letters are
 * replaced by the nearest ones and long text is cut, with each such change added to `changes` for
 * the report. Dates, years and the seen mark share dateParts, which accepts a few fixed shapes
 * only. An empty number, price or rating is refused, while an empty year or date succeeds and
 * leaves the date alone.
 */
#include "importer/ImportedValues.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Cp1250.h"
#include "core/NearestLetters.h"
#include "core/TextHelpers.h"
#include "editor/NumericFields.h"
#include "importer/ImportFields.h"

namespace {

constexpr size_t kLineBytes = 0xFF;
constexpr size_t kMemoBytes = 0xFFFF;

std::string withCrLf(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Each CR is dropped and one is put before every LF, so "a\nb" and "a\r\nb" give the same
        // text.
        if (text[i] == '\r') continue;
        if (text[i] == '\n') joined += '\r';
        joined += text[i];
    }
    return joined;
}

}  // namespace

ImportReason importText(std::string_view utf8, ImportedTextKind kind, TNString& out, ChangedTexts& changes) {
    const bool memo = kind == ImportedTextKind::Memo;
    if (!memo && utf8.find_first_of("\r\n") != std::string_view::npos) return "text nesmí mít více řádků";
    auto nearest = nearestCp1250(memo ? withCrLf(utf8) : std::string(utf8));
    if (!nearest) return "text není v kódování UTF-8";
    TNString& text = nearest->text;
    const size_t limit = memo ? kMemoBytes : kLineBytes;
    size_t cutTo = 0;
    if (static_cast<size_t>(text.length()) > limit) {
        // One byte is one character; only a line break of two must stay whole.
        std::string_view kept = text.view().substr(0, limit);
        // withCrLf puts a CR only before an LF, so a CR at the end of the cut is half a line
        // break. The memo then keeps 65534 bytes, while cutTo still names the limit.
        if (kept.ends_with('\r')) kept.remove_suffix(1);
        text = TNString(kept);
        cutTo = limit;
    }
    // Recorded before the move below empties `text`.
    if (nearest->changed || cutTo > 0) changes.push_back({std::string(utf8), cp1250::toUtf8(text), cutTo, {}});
    out = std::move(text);
    return std::nullopt;
}

// The result is a view into `text` and lives no longer than it.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ImportReason importNumber(std::string_view cell, std::string_view suffix, int32_t max, int32_t& out) {
    std::string_view text = trimmed(cell);
    if (!suffix.empty() && text.ends_with(suffix)) text = trimmed(text.substr(0, text.size() - suffix.size()));
    // Nine digits fit in int32_t, and digitsValue is reached only when there is nothing but
    // digits.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos ||
        digitsValue(text) > max)
        return "musí být celé číslo od 0 do " + std::to_string(max);
    out = digitsValue(text);
    return std::nullopt;
}

ImportReason importPrice(std::string_view cell, int32_t& hellers) {
    std::string text(trimmed(cell));
    // "Kč" takes three bytes in UTF-8, as č needs two.
    if (text.ends_with("Kč")) text = std::string(trimmed(std::string_view(text).substr(0, text.size() - 3)));
    std::erase(text, ' ');
    const auto point = text.find_first_of(",.");
    const std::string crowns = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (crowns.empty() || crowns.size() > 6 || fraction.size() > 2 || !digitsOnly(crowns) || !digitsOnly(fraction))
        return "není částka v korunách (například 199,90)";
    // Pads on the right, so "199,9" means 90 hellers, not 9, and "199" gets "00".
    fraction.resize(2, '0');
    const int32_t amount = joinMoney(digitsValue(crowns), digitsValue(fraction));
    if (!moneyFits(amount)) return "je vyšší než 655,35 Kč, víc soubor neuloží";
    hellers = amount;
    return std::nullopt;
}

namespace {

// A month or day of 0 means the text did not give it.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The numbers of the text and what separates them, the time of an ISO date left out.
std::optional<DateParts> dateParts(std::string_view text) {
    text = trimmed(text.substr(0, text.find('T')));
    // A time after a space goes too: in "3. 5. 2019 10:20" the last space before the first colon
    // ends the date.
    if (const auto colon = text.find(':'); colon != std::string_view::npos)
        text = trimmed(text.substr(0, text.rfind(' ', colon)));
    std::vector<std::string_view> numbers;
    char separator = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == start || i - start > 4) return std::nullopt;
        numbers.push_back(text.substr(start, i - start));
        if (i == text.size()) break;
        const char c = text[i++];
        if (c != '-' && c != '/' && c != '.') return std::nullopt;
        // Separators may not be mixed, so "2019-05/03" is no date.
        if (separator != 0 && c != separator) return std::nullopt;
        separator = c;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    if (numbers.empty() || numbers.size() > 3) return std::nullopt;
    DateParts parts;
    // Day first only with dots, the Czech way; otherwise the year leads.
    const bool yearFirst = numbers.front().size() == 4;
    // "12/05/2019" is refused, since its day and month could be either way round; "3. 5. 2019"
    // passes. A shorter form such as "2019-05" must start with a four-digit year.
    if (!yearFirst && (separator != '.' || numbers.size() != 3 || numbers.back().size() != 4)) return std::nullopt;
    parts.year = digitsValue(yearFirst ? numbers.front() : numbers.back());
    if (numbers.size() > 1) parts.month = digitsValue(numbers[1]);
    if (numbers.size() > 2) parts.day = digitsValue(yearFirst ? numbers[2] : numbers[0]);
    // The month is checked before daysInMonth is asked about it. "29. 2. 2019" fails here, as that
    // February has 28 days.
    if (parts.year < 1 || parts.month > 12 || (numbers.size() > 1 && parts.month < 1) ||
        (numbers.size() > 2 && (parts.day < 1 || parts.day > daysInMonth(parts.month, parts.year))))
        return std::nullopt;
    return parts;
}

}  // namespace

ImportReason importYear(std::string_view cell, TNDatumCas& date) {
    if (trimmed(cell).empty()) return std::nullopt;
    int32_t year = 0;
    const int32_t most = numericRule(NumericField::RokVydani).max;
    // A full date gives its year. What dateParts does not take, such as "987", and a year above
    // the limit go to importNumber, which accepts the number or names the range.
    if (const auto parts = dateParts(cell); parts && parts->year <= most)
        year = parts->year;
    else if (ImportReason bad = importNumber(cell, "", most, year))
        return bad;
    date.year = static_cast<uint16_t>(year);
    date.month = 1;
    date.day = 1;
    return std::nullopt;
}

ImportReason importDate(std::string_view cell, TNDatumCas& date) {
    if (trimmed(cell).empty()) return std::nullopt;
    const auto parts = dateParts(cell);
    if (!parts || parts->year > numericRule(NumericField::RokVydani).max)
        return "není datum (například 2019-05-03 nebo 3. 5. 2019)";
    date.year = static_cast<uint16_t>(parts->year);
    // Missing parts become 1, so "2019-05" is stored as 1 May 2019.
    date.month = static_cast<uint16_t>(std::max(parts->month, 1));
    date.day = static_cast<uint16_t>(std::max(parts->day, 1));
    return std::nullopt;
}

ImportReason importRating(std::string_view cell, int32_t scale, int32_t& percent) {
    std::string text(trimmed(cell));
    if (text.ends_with('%')) text = std::string(trimmed(std::string_view(text).substr(0, text.size() - 1)));
    const auto point = text.find_first_of(",.");
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto digitsOnly = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    const std::string range = "musí být číslo od 0 do " + std::to_string(scale);
    if (whole.empty() || whole.size() > 3 || fraction.size() > 2 || !digitsOnly(whole) || !digitsOnly(fraction))
        return range;
    // In hundredths, so halves and tenths stay exact.
    std::string hundredths = fraction;
    hundredths.resize(2, '0');
    const int64_t value = int64_t{digitsValue(whole)} * 100 + digitsValue(hundredths);
    if (value > int64_t{scale} * 100) return range;
    // Hundredths divided by the scale are already percent, and half the scale rounds to the
    // nearest: "4,5" of 5 is (450 + 2) / 5 = 90, "2" of 3 is (200 + 1) / 3 = 67. The scale must be
    // above zero.
    percent = static_cast<int32_t>((value + scale / 2) / scale);
    return std::nullopt;
}

bool seenIn(std::string_view cell) {
    static constexpr std::string_view kYes[] = {"1",    "x",     "yes",       "ano",      "true",
                                                "read", "seen",  "watched",   "precteno", "zhlednuto",
                                                "y",    "heard", "completed", "finished"};
    const std::string folded = foldedName(cell);
    // The whole cell must be one of the words, so "to-read" does not count; a date, even a bare
    // year such as "2019", does.
    return std::find(std::begin(kYes), std::end(kYes), folded) != std::end(kYes) || dateParts(cell).has_value();
}

std::string_view unwrappedFormula(std::string_view text) {
    // Takes ="123" apart: 6 characters, of which 3 are kept from the third on. The length check
    // stops =" from using its one quote as both the opening and the closing one.
    if (text.size() >= 3 && text.starts_with("=\"") && text.ends_with('"')) return text.substr(2, text.size() - 3);
    return text;
}

// A trial run of the text rules that asks for no ids and discards the changes; a name that is
// merely too long passes, as it would be cut.
ImportReason checkNames(const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        TNString text;
        ChangedTexts unused;
        if (ImportReason bad = importText(trimmed(name), ImportedTextKind::Line, text, unused)) return bad;
    }
    return std::nullopt;
}

ImportReason importNames(const std::vector<std::string_view>& names, TNIdList& ids,
                         const std::function<int32_t(const TNString&)>& idOf, ChangedTexts& changes) {
    std::vector<TNString> texts;
    for (const std::string_view name : names) {
        if (trimmed(name).empty()) continue;
        TNString text;
        if (ImportReason bad = importText(trimmed(name), ImportedTextKind::Line, text, changes)) return bad;
        texts.push_back(std::move(text));
    }
    // idOf is called only after every name has been converted, so a bad name refuses the cell
    // before any id is asked for. If idOf itself fails, the ids added so far stay in `ids`.
    for (const TNString& text : texts) {
        const int32_t id = idOf(text);
        if (id < 0) return "seznam už nepřijme další hodnotu";
        // Different names can share an id, for instance once their letters have been replaced; it
        // is listed once.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return std::nullopt;
}

std::string fieldReason(std::string_view caption, std::string_view reason) {
    return std::string(caption) + ": " + std::string(reason);
}
