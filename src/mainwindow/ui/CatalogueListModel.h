#pragma once

#include "mainwindow/CatalogueTabs.h"
#include "widgets/ColumnTableModel.h"

// The rows of the current tab under the visible columns of the current preset. It holds no
// texts: every cell is read from the record when asked for.
class CatalogueListModel : public ColumnTableModel {
    Q_OBJECT
public:
    explicit CatalogueListModel(CatalogueTabs& tabs, QObject* parent = nullptr);

    // Display: the cell's lines joined by "\n"; decoration: the kind icon.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes the current tab's rows and the preset's columns. The rows are replaced only
    // when their number changed; otherwise the cells are just repainted.
    void refresh();

    // The catalogue index of the record a row shows, or -1 for a row outside the tab or a stale one.
    int32_t recordIndex(int row) const;
    CatalogueTabs& tabs() const { return tabs_; }

protected:
    const TNSloupce& columnSet() const override { return tabs_.preset(); }

private:
    CatalogueTabs& tabs_;
};
