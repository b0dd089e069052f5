/*
 * Turns a view row and column into cell text, a kind icon or spoken words. A row passes through
 * recordIndex to a catalogue index, and that record, the column and the loans give one CellContent
 * from which the three roles are answered. The row count comes from the current tab's view, so
 * refresh has to run after the tabs have rebuilt it.
 */
#include "mainwindow/ui/CatalogueListModel.h"

#include "core/platform/qt/QtText.h"
#include "mainwindow/CellContent.h"
#include "widgets/KindIcons.h"

CatalogueListModel::CatalogueListModel(CatalogueTabs& tabs, QObject* parent) : ColumnTableModel(parent), tabs_(tabs) {}

int32_t CatalogueListModel::recordIndex(int row) const {
    // The row is checked against the count taken at the last refresh before the tab is asked about
    // it.
    return row < 0 || row >= rows() ? -1 : tabs_.recordIndexOfRow(row);
}

QVariant CatalogueListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::AccessibleTextRole) return {};
    const TNSloupec* c = column(index.column());
    const int32_t at = recordIndex(index.row());
    if (!c || at < 0) return {};
    const TNMediaList& list = tabs_.document().list;
    TNDatumCas today;
    today.setDate(list.clock().now());
    const CellContent cell = shownCellContent(*c, list.view(at), tabs_.document().loans, today);
    // A screen reader hears the kind's name where the list paints its icon.
    if (role == Qt::AccessibleTextRole) return QString::fromStdString(cellWords(cell));
    if (role == Qt::DecorationRole)
        return cell.picture == CellContent::Picture::KindIcon && !kindIcon(cell.kind).isNull()
                   ? QVariant(kindIcon(cell.kind))
                   : QVariant();
    QString text = toQString(cell.line1);
    // Lines "A" and "B" give "A\nB"; an empty second line adds no newline.
    if (!cell.line2.empty()) text += QLatin1Char('\n') + toQString(cell.line2);
    return text;
}

QVariant CatalogueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headerText(section);
}

void CatalogueListModel::refresh() { takeRows(tabs_.view().count(), true); }
