#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

#include "core/Clock.h"
#include "dialogs/ui/OwnerDrawnRows.h"
#include "lending/ui/LoansOverviewModel.h"

// Paints a row of the loans overview as the catalogue list paints its cells: one cell per
// header section, the sort column shaded, the texts cut with an ellipsis. An overdue loan's
// row is written in the overdue colour.
class LoansOverviewDelegate : public owner_drawn::RowDelegate {
public:
    // The overview always opens with its default columns, whose rows are of one height.
    LoansOverviewDelegate(QAbstractItemView& view, const QHeaderView& header, const LoansOverviewModel& model,
                          const Clock& clock);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                  const owner_drawn::RowColours& colours) const override;

private:
    const QHeaderView& header_;
    const LoansOverviewModel& model_;
    const Clock& clock_;
    QFont font_, boldFont_;
    QFontMetrics metrics_, boldMetrics_;
    int lineHeight_ = 0;
};
