/*
 * Works out the least width of each column and leaves the widening to widenToMinimum. The least
 * width is the larger of the caption, sized by the header's style, and the widest sample of the
 * cells.
 */
#include "widgets/ColumnWidths.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

#include "catalogue/ColumnLayout.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/CellSamples.h"
#include "widgets/ListCellText.h"

namespace {

int captionWidth(const QHeaderView& header, const TNSloupec& column) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = toQString(column.caption);
    // The '+' reserves the room of the sort mark even while the column is not sorted.
    if (column.sortable) option.text += QLatin1Char('+');
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

}  // namespace

bool widenColumnsToContent(TNSloupce& set, const QHeaderView& header, const QFont& cellFont) {
    const QFontMetrics metrics(cellFont);
    return widenToMinimum(set, [&](const TNSloupec& column) {
        const TNString sample = widestCellSample(column);
        // A column without a sample counts 0 here, so its caption alone decides.
        const int content = sample.empty() ? 0 : cellWidthFor(metrics, toQString(sample));
        return static_cast<int32_t>(std::max(captionWidth(header, column), content));
    });
}
