/*
 * Answers the list and the header from the loans' view and overview columns, looking up the loan
 * or column on each request. The words for a screen reader are joined cell by cell from
 * loanCellContent(), which the delegate paints from as well. The view's row count is taken over in
 * refresh(), so that call has to follow each rebuild of the view.
 */
#include "lending/ui/LoansOverviewModel.h"

#include "catalogue/ColumnHeader.h"
#include "core/platform/qt/QtText.h"
#include "lending/LoanOverdue.h"
#include "mainwindow/LoanCellContent.h"

LoansOverviewModel::LoansOverviewModel(TNMediaPujcky& loans, const Clock& clock, QObject* parent)
    : ColumnTableModel(parent), loans_(loans), clock_(clock) {}

QVariant LoansOverviewModel::data(const QModelIndex& index, int role) const {
    const TNMediaPujcka* shown = loan(index.row());
    if (!shown) return {};
    if (role == Qt::DisplayRole) return toQString(shown->name);
    if (role == Qt::AccessibleTextRole)
        return index.column() == 0 ? rowWords(index.row()) : cellWords(index.row(), index.column());
    return {};
}

QString LoansOverviewModel::cellWords(int row, int section) const {
    const TNMediaPujcka* shown = loan(row);
    const TNSloupec* c = column(section);
    if (!shown || !c) return {};
    // The leading :: picks the free function; without it the member of the same name would be
    // found first.
    return QString::fromStdString(::cellWords(loanCellContent(*c, *shown, overdueDays(*shown, clock_))));
}

QString LoansOverviewModel::rowWords(int row) const {
    QStringList parts;
    for (int section = 0; section < columnCount(); ++section) {
        const QString words = cellWords(row, section);
        if (words.isEmpty()) continue;
        // A missing column gave empty words above and was skipped, so column(section) can be
        // dereferenced here.
        parts << toQString(columnTitle(*column(section))) + QStringLiteral(": ") + words;
    }
    return parts.join(QStringLiteral(", "));
}

QVariant LoansOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return headerText(section);
    const TNSloupec* c = column(section);
    if (role == Qt::ToolTipRole && c && !c->hint.empty()) return toQString(c->hint);
    return {};
}

// A view that waits for its rebuild has rows that no longer fit the loans, so it is shown as
// empty.
void LoansOverviewModel::refresh() { takeRows(loans_.view.needsRebuild ? 0 : loans_.view.count(), false); }
