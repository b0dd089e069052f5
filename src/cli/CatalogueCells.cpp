/*
 * Turns one record and one column into the UTF-8 text of a list cell. cellText() picks the field
 * by the column's kind and passes it to a small formatter; the loan columns first look up the
 * record's loan in the loan list. showsText() tells which columns have text at all, so the two
 * must be kept in step when a kind is added.
 */
#include "cli/CatalogueCells.h"

#include "catalogue/MediaEnums.h"
#include "cli/DateText.h"
#include "core/Cp1250.h"

namespace {

std::string utf8(const TNString& text) { return cp1250::toUtf8(text); }

// A choice's text; nothing chosen (0) or an unknown value shows nothing.
std::string choice(media_enums::Texts table, int32_t value) {
    return value > 0 ? utf8(media_enums::enumText(table, value)) : std::string();
}

// The second line of a two-line cell, when there is one.
std::string twoLines(const std::string& first, const std::string& second, bool twoLineCell) {
    // With the name "A" and no original name the cell stays "A", without a trailing line break.
    return twoLineCell && !second.empty() ? first + "\n" + second : first;
}

// A record whose loan is not in the list counts as not lent, as the list repairs it.
const TNMediaPujcka* activeLoan(const TNMediaItem& m, const TNMediaPujcky& loans) {
    if (!m.Pujceno) return nullptr;
    const int32_t index = loans.findById(m.IDPujcky);
    // The pointer leads into the loan list, so use it only while that list is unchanged.
    return index < 0 ? nullptr : &loans[index];
}

std::string loanState(const TNMediaItem& m, const TNMediaPujcky& loans, bool twoLineCell) {
    const TNMediaPujcka* loan = activeLoan(m, loans);
    if (!loan) return "NE";
    // The label keeps the second part from being empty, so a two-line cell gets both lines; a
    // one-line cell shows just the lending date.
    return twoLines("Od: " + shortDate(loan->lentOn), "Do: " + shortDate(loan->due), twoLineCell);
}

}  // namespace

bool showsText(const TNSloupec& column) {
    const auto kind = column.kind();
    // Kinds compare by their place in ColumnKind, so one declared after Zmeneno counts as having
    // no text. A column with an unknown key has no kind and gives false.
    return kind && *kind != ColumnKind::Nahled && *kind <= ColumnKind::Zmeneno;
}

std::string cellText(const TNSloupec& column, const TNMediaItem& m, const TNMediaPujcky& loans) {
    const auto kind = column.kind();
    if (!kind) return {};
    const bool twoLineCell = column.lines > 1;
    using K = ColumnKind;
    switch (*kind) {
        case K::ID:
            return std::to_string(m.ID);
        case K::Typ:
            return choice(media_enums::kRecordType, m.Typ);
        case K::Kod:
            return utf8(m.Kod);
        case K::Nazev:
        // Both kinds give the same text; the column's lines decide whether the original name is
        // added.
        case K::Nazev2:
            return twoLines(utf8(m.Nazev), utf8(m.PuvodniNazev), twoLineCell);
        case K::PuvodniNazev:
            return utf8(m.PuvodniNazev);
        case K::Interpret:
            return utf8(m.Interpret);
        case K::DatumPorizeni:
            return listDate(m.DatumPorizeni);
        case K::PorizovaciCena:
            return moneyText(m.PorizovaciCena);
        case K::DatumVydani:
            return listDate(m.DatumVydani);
        case K::RokVydani:
            // Year 0 gives an empty cell instead of "0".
            return m.DatumVydani.year == 0 ? std::string() : std::to_string(m.DatumVydani.year);
        case K::Jazyk:
            return utf8(m.Jazyk);
        case K::Zeme:
            return utf8(m.ZemePuvodu);
        case K::Original:
            return choice(media_enums::kOriginal, m.Original);
        case K::Hodnoceni:
            return std::to_string(m.Hodnoceni) + " %";
        case K::Pujceno:
        case K::Pujceno2:
            return loanState(m, loans, twoLineCell);
        case K::Pujcovne:
            return moneyText(m.Pujcovne);
        case K::Pujcujici: {
            // Uses the same lookup as the loan state, so the borrower is blank wherever that shows
            // "NE".
            const TNMediaPujcka* loan = activeLoan(m, loans);
            return loan ? utf8(loan->borrower.fullName) : std::string();
        }
        case K::Homepage:
            return utf8(m.Homepage);
        case K::FanClubHomepage:
            return utf8(m.FanClubHomepage);
        case K::EAN:
            return utf8(m.EAN);
        case K::MamShlednuto:
            return m.MamShlednuto ? "ANO" : "NE";
        case K::Umisteni:
            return utf8(m.Umisteni);
        case K::Vytvoreno:
            return listStamp(m.Vytvoreno);
        case K::Zmeneno:
            return listStamp(m.Zmeneno);
        default:
            return {};  // the preview picture and the loans overview's columns
    }
}
