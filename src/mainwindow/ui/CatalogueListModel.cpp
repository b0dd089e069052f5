#include "mainwindow/ui/CatalogueListModel.h"

#include "catalogue/ColumnHeader.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/CellContent.h"
#include "mainwindow/ui/KindIcons.h"

CatalogueListModel::CatalogueListModel(CatalogueTabs& tabs, QObject* parent)
    : QAbstractTableModel(parent), tabs_(tabs) {}

int CatalogueListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int CatalogueListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

const TNSloupec* CatalogueListModel::column(int section) const {
    if (section < 0 || section >= columnCount()) return nullptr;
    const TNSloupce& set = tabs_.preset();
    const int32_t index = columns_[static_cast<size_t>(section)];
    return index < set.count() ? &set[index] : nullptr;
}

TNMediaItem* CatalogueListModel::record(int row) const {
    if (row < 0 || row >= rows_) return nullptr;
    const int32_t index = tabs_.recordIndexOfRow(row);
    return index < 0 ? nullptr : &tabs_.document().list.record(index);
}

QVariant CatalogueListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::AccessibleTextRole) return {};
    const TNSloupec* c = column(index.column());
    const TNMediaItem* m = record(index.row());
    if (!c || !m) return {};
    const TNMediaList& list = tabs_.document().list;
    TNDatumCas today;
    today.setDate(list.clock().now());
    const CellContent cell = shownCellContent(*c, *m, tabs_.document().loans, today);
    // A screen reader hears the kind's name where the list paints its icon.
    if (role == Qt::AccessibleTextRole) return QString::fromStdString(cellWords(cell));
    if (role == Qt::DecorationRole)
        return cell.picture == CellContent::Picture::KindIcon && !kindIcon(cell.kind).isNull()
                   ? QVariant(kindIcon(cell.kind))
                   : QVariant();
    QString text = toQString(cell.line1);
    if (!cell.line2.empty()) text += QLatin1Char('\n') + toQString(cell.line2);
    return text;
}

QVariant CatalogueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const TNSloupec* c = column(section);
    if (!c) return {};
    const std::vector<HeaderSection> sections = headerSections(tabs_.preset());
    return static_cast<size_t>(section) < sections.size() ? toQString(sections[static_cast<size_t>(section)].text)
                                                          : QVariant();
}

void CatalogueListModel::refresh() {
    std::vector<int32_t> columns;
    const TNSloupce& set = tabs_.preset();
    for (int32_t i = 0; i < set.count(); ++i)
        if (set[i].visible) columns.push_back(i);
    const int rows = tabs_.view().count();
    if (rows == rows_ && columns == columns_) {
        if (rows > 0 && !columns.empty()) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
        if (!columns.empty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        return;
    }
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = rows;
    endResetModel();
}
