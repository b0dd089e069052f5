#include "lending/ui/LoansOverviewModel.h"

#include "catalogue/ColumnHeader.h"
#include "core/platform/qt/QtText.h"
#include "lending/LoanOverdue.h"
#include "lending/ui/LoanCellContent.h"

LoansOverviewModel::LoansOverviewModel(TNMediaPujcky& loans, const Clock& clock, QObject* parent)
    : QAbstractTableModel(parent), loans_(loans), clock_(clock) {}

int LoansOverviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int LoansOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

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
    return QString::fromStdString(::cellWords(loanCellContent(*c, *shown, overdueDays(*shown, clock_))));
}

QString LoansOverviewModel::rowWords(int row) const {
    QStringList parts;
    for (int section = 0; section < columnCount(); ++section) {
        const QString words = cellWords(row, section);
        if (words.isEmpty()) continue;
        parts << toQString(columnTitle(*column(section))) + QStringLiteral(": ") + words;
    }
    return parts.join(QStringLiteral(", "));
}

QVariant LoansOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const TNSloupce& set = loans_.overviewColumns;
    const TNSloupec& c = set[columns_[static_cast<size_t>(section)]];
    if (role == Qt::DisplayRole) return toQString(headerSections(set)[static_cast<size_t>(section)].text);
    if (role == Qt::ToolTipRole && !c.hint.empty()) return toQString(c.hint);
    return {};
}

void LoansOverviewModel::refresh() {
    beginResetModel();
    columns_.clear();
    const TNSloupce& set = loans_.overviewColumns;
    for (int32_t i = 0; i < set.count(); ++i)
        if (set[i].visible) columns_.push_back(i);
    rows_ = loans_.view.needsRebuild ? 0 : loans_.view.count();
    endResetModel();
}

const TNSloupec* LoansOverviewModel::column(int section) const {
    if (section < 0 || section >= columnCount()) return nullptr;
    return &loans_.overviewColumns[columns_[static_cast<size_t>(section)]];
}
