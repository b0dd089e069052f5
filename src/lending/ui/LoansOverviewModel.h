#pragma once

#include "core/Clock.h"
#include "lending/TNMediaPujcky.h"
#include "widgets/ColumnTableModel.h"

// The rows of the loans overview's view under its visible columns. Nothing is copied: every
// row reads its loan when asked.
class LoansOverviewModel : public ColumnTableModel {
    Q_OBJECT
public:
    LoansOverviewModel(TNMediaPujcky& loans, const Clock& clock, QObject* parent = nullptr);

    // Display: the loan's name, whatever the column (what typing a name finds). A screen reader
    // gets the cell's own text, and in the first column (the one the list shows) the whole row
    // with its captions, since the painted columns are no cells of the list.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Takes the view's rows and the visible columns anew.
    void refresh();

    // The loan a row shows; null for a row outside the view or a stale one.
    const TNMediaPujcka* loan(int row) const { return loans_.loanOfRow(row); }

protected:
    const TNSloupce& columnSet() const override { return loans_.overviewColumns; }

private:
    QString cellWords(int row, int section) const;
    QString rowWords(int row) const;

    TNMediaPujcky& loans_;
    const Clock& clock_;
};
