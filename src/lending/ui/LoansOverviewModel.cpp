#include "lending/ui/LoansOverviewModel.h"

#include "catalogue/ColumnHeader.h"
#include "core/platform/qt/QtText.h"

LoansOverviewModel::LoansOverviewModel(TNMediaPujcky& loans, QObject* parent)
    : QAbstractTableModel(parent), loans_(loans) {}

int LoansOverviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int LoansOverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant LoansOverviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole) return {};
    const TNMediaPujcka* shown = loan(index.row());
    return shown ? toQString(shown->name) : QVariant();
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
