/*
 * Turns one loan and one column of the loans list into the content of a single cell. The column's
 * kind picks the loan field, and a private helper wraps its text into a cell without a picture.
 * Nothing is kept between calls, and the days overdue come from the caller.
 */
#include "mainwindow/LoanCellContent.h"

#include <string>

#include "lending/LoanOverdue.h"
#include "mainwindow/ListTexts.h"

namespace {
CellContent line(TNString text, bool bold = false) {
    return {std::move(text), {}, bold, CellContent::Picture::None, 0};
}
}  // namespace

CellContent loanCellContent(const TNSloupec& column, const TNMediaPujcka& loan, int32_t overdueDays) {
    const auto kind = column.kind();
    if (!kind) return {};
    using K = ColumnKind;
    switch (*kind) {
        case K::Typ:
            return {{}, {}, false, CellContent::Picture::KindIcon, loan.kind};
        case K::Nazev:
        case K::Nazev2: {
            CellContent cell = line(loan.name, true);
            // A one-line column shows the name alone; the original name needs a second line to go
            // to.
            if (column.lines > 1) cell.line2 = loan.originalName;
            return cell;
        }
        case K::PujcenoDne:
            return line(listDate(loan.lentOn));
        case K::MaVratitDne: {
            const TNString due = listDate(loan.due);
            if (overdueDays <= 0) return line(due);
            return line(std::string(due.view()) + std::string(overdueSuffix(overdueDays).view()));
        }
        case K::VracenoDne:
            // The return date is read only for a returned loan; one still out gets an empty text.
            return line(loan.returned ? listDate(loan.returnedOn) : TNString());
        case K::CenaPujcky:
            return line(moneyText(loan.fee));
        case K::CeleJmeno:
            return line(loan.borrower.fullName);
        case K::CisloPrukazu:
            return line(loan.borrower.idCard);
        default:
            return {};
    }
}
