/*
 * Works out what a catalogue cell shows for one record and one column, in three layers.
 * cellContent gives the plain content, shownCellContent adds the overdue days to loan columns, and
 * paintedCellContent first corrects a record whose loan is gone. Only the last one can change the
 * catalogue; the other two just read the record and the loans. cellWords turns a finished cell
 * into UTF-8 text.
 */
#include "mainwindow/CellContent.h"

#include <string>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "lending/LoanOverdue.h"
#include "mainwindow/ColumnFields.h"
#include "mainwindow/ListTexts.h"

namespace {

CellContent text(const TNString& line, bool bold = false) { return {line, {}, bold, CellContent::Picture::None, 0}; }

// In a one-line column the second text is dropped, not joined to the first, so a loan then shows
// only its "Od:" date.
CellContent twoLines(TNString first, TNString second, bool twoLineCell, bool bold = false) {
    CellContent cell = text(first, bold);
    if (twoLineCell) cell.line2 = std::move(second);
    return cell;
}

// Null means either not lent or lent with an ID that is not among the loans; callers treat both
// alike. The pointer leads into the loans, so it must not be kept across changes to them.
const TNMediaPujcka* activeLoan(const RecordView& m, const TNMediaPujcky& loans) {
    if (!m.Pujceno()) return nullptr;
    const int32_t index = loans.findById(m.IDPujcky());
    return index < 0 ? nullptr : &loans[index];
}

CellContent loanState(const RecordView& m, const TNMediaPujcky& loans, bool twoLineCell) {
    const TNMediaPujcka* loan = activeLoan(m, loans);
    if (!loan) return text("NE");
    return twoLines("Od: " + std::string(shortDate(loan->lentOn).view()),
                    "Do: " + std::string(shortDate(loan->due).view()), twoLineCell);
}

CellContent original(int32_t value) {
    // Only 1 and 2 have a text here; any other value gives an empty cell.
    return text(value == 1 || value == 2 ? media_enums::enumText(media_enums::kOriginal, value) : TNString());
}

CellContent picture(CellContent::Picture kind, int32_t typ = 0) { return {{}, {}, false, kind, typ}; }

}  // namespace

// A cover has no words, since its lines are empty. A two-line loan cell reads "Od: 5.3.2009", a
// line break, then "Do: 19.3.2009".
std::string cellWords(const CellContent& cell) {
    // Nothing chosen shows nothing.
    if (cell.picture == CellContent::Picture::KindIcon)
        return cell.kind > 0 ? cp1250::toUtf8(media_enums::enumText(media_enums::kRecordType, cell.kind))
                             : std::string();
    std::string text = cp1250::toUtf8(cell.line1);
    if (!cell.line2.empty()) text += "\n" + cp1250::toUtf8(cell.line2);
    return text;
}

CellContent cellContent(const TNSloupec& column, const RecordView& m, const TNMediaPujcky& loans) {
    const auto kind = column.kind();
    if (!kind) return {};
    const bool twoLineCell = column.lines > 1;
    using K = ColumnKind;
    switch (*kind) {
        case K::ID:
            return text(std::to_string(m.ID()));
        case K::Typ:
            return picture(CellContent::Picture::KindIcon, m.Typ());
        case K::Nahled:
            return m.coverCount() > 0 ? picture(CellContent::Picture::Cover) : CellContent{};
        case K::Kod:
            // Kod and the name columns have their own cases because they are bold; textFieldOf
            // knows them too, but the default branch would show them plain.
            return text(m.Kod(), true);
        case K::Nazev:
        case K::Nazev2:
            return twoLines(m.Nazev(), m.PuvodniNazev(), twoLineCell, true);
        case K::DatumPorizeni:
            return text(listDate(m.DatumPorizeni()));
        case K::PorizovaciCena:
            return text(moneyText(m.PorizovaciCena()));
        case K::DatumVydani:
            return text(listDate(m.DatumVydani()));
        case K::RokVydani:
            return text(yearText(m.DatumVydani()));
        case K::Original:
            return original(m.Original());
        case K::Hodnoceni:
            return text(ratingText(m.Hodnoceni()));
        case K::Pujceno:
        case K::Pujceno2:
            return loanState(m, loans, twoLineCell);
        case K::Pujcovne:
            return text(moneyText(m.Pujcovne()));
        case K::Pujcujici: {
            const TNMediaPujcka* loan = activeLoan(m, loans);
            return loan ? text(loan->borrower.fullName) : CellContent{};
        }
        case K::MamShlednuto:
            return text(m.MamShlednuto() ? "ANO" : "NE");
        case K::Vytvoreno:
            return text(listStamp(m.Vytvoreno()));
        case K::Zmeneno:
            return text(listStamp(m.Zmeneno()));
        default:
            // A null member pointer means the column has no text stored in the record.
            if (const TextField field = textFieldOf(*kind)) return text(m.text(field));
            return {};  // the loans overview's columns
    }
}

bool repairLoanState(TNMediaList& list, int32_t index, const TNMediaPujcky& loans) {
    const RecordView view = list.view(index);
    // The record is opened for writing only after both checks, so a record that is not lent, or
    // whose loan exists, is left untouched.
    if (!view.Pujceno() || loans.findById(view.IDPujcky()) >= 0) return false;
    TNMediaItem& record = list.record(index);
    record.Pujceno = false;
    record.IDPujcky = -1;
    return true;
}

CellContent shownCellContent(const TNSloupec& column, const RecordView& record, const TNMediaPujcky& loans,
                             const TNDatumCas& today) {
    CellContent cell = cellContent(column, record, loans);
    const auto kind = column.kind();
    // A column without a kind equals neither value, so it returns here as well.
    if (kind != ColumnKind::Pujceno && kind != ColumnKind::Pujceno2) return cell;
    const TNMediaPujcka* loan = activeLoan(record, loans);
    cell.overdueDays = loan ? overdueDays(*loan, today) : 0;
    if (cell.overdueDays > 0) {
        // The suffix follows "Do:" in a two-line cell and "Od:" in a one-line cell, where the
        // second line is empty.
        TNString& last = cell.line2.empty() ? cell.line1 : cell.line2;
        last = std::string(last.view()) + std::string(overdueSuffix(cell.overdueDays).view());
    }
    return cell;
}

CellContent paintedCellContent(const TNSloupec& column, TNMediaList& list, int32_t index, const TNMediaPujcky& loans,
                               const TNDatumCas& today) {
    const auto kind = column.kind();
    // Runs before the view below is taken, so the cell is built from the corrected record. The
    // text would be "NE" either way; the repair also clears the record's mark and loan ID.
    if (kind == ColumnKind::Pujceno || kind == ColumnKind::Pujceno2) repairLoanState(list, index, loans);
    return shownCellContent(column, list.view(index), loans, today);
}
