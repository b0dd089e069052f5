/*
 * Paints a loan's row by walking the header's sections and asking the model for the column of
 * each, so cell positions and widths follow the header at the moment of painting. The row height
 * and the fonts, in contrast, are fixed in the constructor from the view's font. The header, the
 * model and the clock are held by reference and must outlive the delegate.
 */
#include "lending/ui/LoansOverviewDelegate.h"

#include <QPainter>

#include "catalogue/ColumnLayout.h"
#include "catalogue/LoansOverviewColumns.h"
#include "core/platform/qt/QtText.h"
#include "lending/LoanOverdue.h"
#include "mainwindow/LoanCellContent.h"
#include "widgets/KindIcons.h"
#include "widgets/ListCellText.h"
#include "widgets/ListColours.h"

namespace {

int textHeightOf(const QFont& font) { return QFontMetrics(font).size(0, toQString(rowHeightSample())).height(); }

// Measures a default column set built on the spot, not the columns in use.
int defaultRowHeight(const QFont& font) {
    TNSloupce defaults;
    buildLoansOverviewColumns(defaults);
    return listItemHeight(defaults, textHeightOf(font));
}

QFont boldOf(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

LoansOverviewDelegate::LoansOverviewDelegate(QAbstractItemView& view, const QHeaderView& header,
                                             const LoansOverviewModel& model, const Clock& clock)
    : RowDelegate(view, defaultRowHeight(view.font())),
      header_(header),
      model_(model),
      clock_(clock),
      font_(view.font()),
      boldFont_(boldOf(view.font())),
      metrics_(font_),
      boldMetrics_(boldFont_),
      lineHeight_(textHeightOf(font_) + 1) {}

QSize LoansOverviewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {header_.length(), rowHeight()};
}

void LoansOverviewDelegate::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                     const owner_drawn::RowColours& colours) const {
    const TNMediaPujcka* loan = model_.loan(index.row());
    if (!loan) return;
    // A back colour other than white counts as marked; such a row keeps the text colour it was
    // given and gets no sort shading, even when the loan is overdue.
    const bool marked = colours.back != Qt::white;
    const int32_t late = overdueDays(*loan, clock_);
    painter.setPen(late > 0 && !marked ? list_colours::kOverdueText : colours.text);
    for (int section = 0; section < header_.count(); ++section) {
        const TNSloupec* column = model_.column(section);
        if (!column) continue;
        // sectionPosition() leaves out the header's scroll offset, so scrolling has to arrive
        // through row.left(): with row.left() at -40 and a section at 100, the cell starts at 60.
        const QRect cell(row.left() + header_.sectionPosition(section), row.top(), header_.sectionSize(section),
                         row.height());
        if (!marked && column->sortedBy) painter.fillRect(cell, list_colours::kSortColumn);
        const CellContent content = loanCellContent(*column, *loan, late);
        if (content.picture == CellContent::Picture::KindIcon) {
            const QPixmap& icon = kindIcon(content.kind);
            if (!icon.isNull()) painter.drawPixmap(cell.x() + 2, cell.y() + 3, icon);
        }
        drawCellLine(painter, cell, 2, toQString(content.line1), content.bold ? boldFont_ : font_,
                     content.bold ? boldMetrics_ : metrics_, column->alignLeft);
        // lineHeight_ is the text height plus one. With a text height of 15 the two lines get the
        // offsets 2 and 18, which leaves one pixel between them. The second line is never bold.
        drawCellLine(painter, cell, lineHeight_ + 2, toQString(content.line2), font_, metrics_, column->alignLeft);
    }
}
