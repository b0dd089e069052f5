/*
 * Switches a label between two looks as the pointer enters and leaves, and emits clicked for a
 * left button released over it.
 */
#include "widgets/HoverLabel.h"

#include <QMouseEvent>

HoverLabel::HoverLabel(Look normal, Look hover, QWidget* parent)
    : QLabel(parent), normal_(std::move(normal)), hover_(std::move(hover)) {
    setCursor(Qt::PointingHandCursor);
    apply(normal_);
}

void HoverLabel::enterEvent(QEnterEvent* event) {
    apply(hover_);
    QLabel::enterEvent(event);
}

void HoverLabel::leaveEvent(QEvent* event) {
    apply(normal_);
    QLabel::leaveEvent(event);
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release outside the label does not count, so the user can call a click off by dragging
    // away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// Sets both colour and underline, so either look fully replaces the other, and keeps the rest of
// the palette and font.
void HoverLabel::apply(const Look& look) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, look.colour);
    setPalette(p);
    QFont f = font();
    f.setUnderline(look.underline);
    setFont(f);
}

HoverLabel* makeLinkLabel(QWidget* parent) {
    return new HoverLabel({QColor(0x00, 0x33, 0xCC), true}, {QColor(0xD0, 0x10, 0x10), false}, parent);
}
