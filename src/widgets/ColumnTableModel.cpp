/*
 * Maps the sections of a Qt table model to the visible columns of a column set. takeRows stores
 * the set indexes of the visible columns and the row count, and the other methods answer from
 * them, so a column shown or hidden in the set reaches the views only with the next takeRows.
 */
#include "widgets/ColumnTableModel.h"

#include "catalogue/ColumnHeader.h"
#include "core/platform/qt/QtText.h"

int ColumnTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ColumnTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const TNSloupec* ColumnTableModel::column(int section) const {
    if (section < 0 || section >= columnCount()) return nullptr;
    const TNSloupce& set = columnSet();
    const int32_t index = columns_[static_cast<size_t>(section)];
    // The set can be shorter than at the last takeRows, so the stored index is checked against its
    // present size.
    return index < set.count() ? &set[index] : nullptr;
}

QVariant ColumnTableModel::headerText(int section) const {
    if (!column(section)) return {};
    const std::vector<HeaderSection> sections = headerSections(columnSet());
    return static_cast<size_t>(section) < sections.size() ? toQString(sections[static_cast<size_t>(section)].text)
                                                          : QVariant();
}

void ColumnTableModel::takeRows(int rows, bool repaintWhenSame) {
    std::vector<int32_t> columns;
    const TNSloupce& set = columnSet();
    for (int32_t i = 0; i < set.count(); ++i)
        if (set[i].visible) columns.push_back(i);
    if (repaintWhenSame && rows == rows_ && columns == columns_) {
        // An empty table has no last cell to name, so each signal goes out only when its range
        // exists.
        if (rows > 0 && !columns.empty()) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
        if (!columns.empty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = rows;
    endResetModel();
}
