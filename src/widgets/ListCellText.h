#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

// One text line of a list cell as the catalogue list draws it, `top` px below the cell's top:
// 5 px in from the left or 6 px from the right, ending in an ellipsis inside the cell when the
// column is too narrow (a right-aligned text would otherwise run over the cell before it).
// The pen is the caller's.
void drawCellLine(QPainter& painter, const QRect& cell, int top, const QString& text, const QFont& font,
                  const QFontMetrics& metrics, bool alignLeft);

// The narrowest cell that drawCellLine shows `text` in whole.
int cellWidthFor(const QFontMetrics& metrics, const QString& text);
