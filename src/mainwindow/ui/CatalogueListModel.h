#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "catalogue/TNSloupec.h"
#include "mainwindow/CatalogueTabs.h"

// The rows of the current tab under the visible columns of the current preset. It holds no
// texts: every cell is read from the record when asked for.
class CatalogueListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CatalogueListModel(CatalogueTabs& tabs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the cell's lines joined by "\n"; decoration: the kind icon.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes the current tab's rows and the preset's columns. The rows are replaced only
    // when their number changed; otherwise the cells are just repainted.
    void refresh();

    // The preset's column a section shows; null outside the columns.
    const TNSloupec* column(int section) const;
    // The record a row shows, or null for a row outside the tab or a stale one.
    TNMediaItem* record(int row) const;
    CatalogueTabs& tabs() const { return tabs_; }

private:
    CatalogueTabs& tabs_;
    std::vector<int32_t> columns_;  // preset index of each visible column
    int rows_ = 0;
};
