/*
 * Draws a text line in a list cell and tells how wide a cell must be to show it whole.
 */
#include "widgets/ListCellText.h"

#include <algorithm>

namespace {
// Room drawCellLine keeps beside a right-aligned text, the wider side.
constexpr int kCellPadding = 7;
}  // namespace

void drawCellLine(QPainter& painter, const QRect& cell, int top, const QString& text, const QFont& font,
                  const QFontMetrics& metrics, bool alignLeft) {
    if (text.isEmpty()) return;
    // Right-aligned text leaves 6 + 1 = 7 pixels free, left-aligned 5 + 1 = 6. Were either above
    // kCellPadding, a cell of cellWidthFor's width would cut its text.
    const int room = cell.width() - (alignLeft ? 5 : 6) - 1;  // at most kCellPadding
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
    const int x = alignLeft ? cell.x() + 5 : cell.x() + cell.width() - metrics.horizontalAdvance(shown) - 6;
    painter.setFont(font);
    painter.drawText(x, cell.y() + top + metrics.ascent(), shown);
}

int cellWidthFor(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text) + kCellPadding;
}
