/*
 * Draws one line of a cell in a given font, shortened with an ellipsis to fit and set against the
 * left or right edge.
 */
#include "mainwindow/ui/ListCellText.h"

#include <algorithm>

void drawCellLine(QPainter& painter, const QRect& cell, int top, const QString& text, const QFont& font,
                  const QFontMetrics& metrics, bool alignLeft) {
    if (text.isEmpty()) return;
    // A cell 100 pixels wide leaves 94 for left-aligned text and 93 for right-aligned.
    const int room = cell.width() - (alignLeft ? 5 : 6) - 1;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
    // Right alignment measures the shortened text: 40 pixels in a cell of 100 start at 54.
    const int x = alignLeft ? cell.x() + 5 : cell.x() + cell.width() - metrics.horizontalAdvance(shown) - 6;
    painter.setFont(font);
    // drawText expects the baseline, so the ascent is added to the line's top.
    painter.drawText(x, cell.y() + top + metrics.ascent(), shown);
}
