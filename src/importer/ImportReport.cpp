/*
 * Words the outcome of an import in Czech. The reports on rows share one form: a heading with the
 * full count, at most `listed` lines that join rowName with a reason or a change, and a closing
 * ellipsis line when more remain. Titles and changed values pass through `shortened`, which keeps
 * each on one line. inWindows1250 is meant for a finished report, as it converts the whole text at
 * once.
 */
#include "importer/ImportReport.h"

#include "core/Cp1250.h"
#include "core/CzechPlural.h"
#include "core/NearestLetters.h"

namespace {

constexpr size_t kShownCharacters = 60;

// The text on one line and, when long, its beginning.
std::string shortened(std::string_view text) {
    std::string shown;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the others are
        // counted and the cut cannot split one. At the first byte of the 61st character the loop
        // ends with 60 shown.
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && ++characters > kShownCharacters) return shown + "…";
        // Dropping the CR makes a CR LF one space instead of two; it still counts towards the 60.
        if (c == '\r') continue;
        shown += c == '\n' ? ' ' : text[i];
    }
    return shown;
}

std::string inQuotes(std::string_view text) { return "„" + shortened(text) + "“"; }

}  // namespace

std::string rowName(int row, std::string_view title, bool entries) {
    std::string name = (entries ? "položka " : "řádek ") + std::to_string(row);
    if (!title.empty()) name += " (" + inQuotes(title) + ")";
    return name;
}

std::string changeText(const ChangedText& change) {
    // The order decides what is told: when a value was both cut and had letters replaced, only the
    // cut is named.
    if (!change.leftOut.empty()) return inQuotes(change.from) + " vynecháno: " + change.leftOut;
    if (change.cutTo > 0)
        return inQuotes(change.from) + " zkrácen na " + countedNoun(static_cast<int64_t>(change.cutTo), nouns::kZnak);
    return shortened(change.from) + " → " + shortened(change.to);
}

std::string refusedReport(const ImportBatch& batch, bool entries, size_t listed) {
    const auto& refused = batch.refused();
    if (refused.empty()) return {};
    std::string text = countedNoun(static_cast<int64_t>(refused.size()), entries ? nouns::kPolozka : nouns::kRadek) +
                       " nelze uložit:\n";
    for (size_t i = 0; i < refused.size() && i < listed; ++i)
        text += rowName(refused[i].row, refused[i].title, entries) + ": " + refused[i].reason + "\n";
    if (refused.size() > listed) text += "…\n";
    return text;
}

// `windows1250` rewords plain replacements only; a cut or left-out value still quotes its
// original.
std::string changedReport(const ImportBatch& batch, bool entries, size_t listed, bool windows1250) {
    const auto& changed = batch.changedValues();
    if (changed.empty()) return {};
    std::string text = "Upraveno, aby se vešlo do databáze (" +
                       countedNoun(static_cast<int64_t>(changed.size()), nouns::kHodnota) + "):\n";
    for (size_t i = 0; i < changed.size() && i < listed; ++i) {
        const ChangedText& change = changed[i].change;
        // Where the original cannot be shown, what became of it is.
        const bool replaced = change.cutTo == 0 && change.leftOut.empty();
        text +=
            rowName(changed[i].row, changed[i].title, entries) + ": " +
            (windows1250 && replaced ? inQuotes(change.to) + " – znaky, které Windows-1250 nemá, nahrazeny nejbližšími"
                                     : changeText(change)) +
            "\n";
    }
    if (changed.size() > listed) text += "…\n";
    return text;
}

// An empty list still gives the heading, with a count of zero, unlike the two reports above.
std::string leftOutCoversReport(const std::vector<RefusedRow>& leftOut, size_t listed) {
    std::string text = "Obrázky obalů, které nebyly převzaty (" +
                       countedNoun(static_cast<int64_t>(leftOut.size()), nouns::kObrazek) + "):\n";
    for (size_t i = 0; i < leftOut.size() && i < listed; ++i)
        text += rowName(leftOut[i].row, leftOut[i].title, true) + ": " + leftOut[i].reason + "\n";
    if (leftOut.size() > listed) text += "…\n";
    return text;
}

std::string leftOutFieldsReport(const std::vector<std::string>& names) {
    std::string text = "Pole sbírky, která se nepřevádějí:";
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? " " : ", ") + names[i];
    return text + "\n";
}

std::string inWindows1250(std::string_view report) {
    const auto nearest = nearestCp1250(report);
    // A report that cannot be converted is returned as it came.
    return nearest ? cp1250::toUtf8(nearest->text) : std::string(report);
}
