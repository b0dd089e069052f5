#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "catalogue/TNSloupce.h"

// A table of rows under the visible columns of a column set, as the catalogue list and the
// loans overview show them. It holds no texts: the cells are read from the rows when asked.
class ColumnTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

    // The set's column a section shows; null outside the columns.
    const TNSloupec* column(int section) const;

protected:
    explicit ColumnTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    // The column set the sections show.
    virtual const TNSloupce& columnSet() const = 0;

    // The section's caption as the set's header shows it; null outside the columns.
    QVariant headerText(int section) const;
    // Takes the set's visible columns and `rows` rows. With `repaintWhenSame`, an unchanged
    // table is only repainted (the selection and scroll position stay); otherwise it is reset.
    void takeRows(int rows, bool repaintWhenSame);
    int rows() const { return rows_; }

private:
    std::vector<int32_t> columns_;  // set index of each visible column
    int rows_ = 0;
};
