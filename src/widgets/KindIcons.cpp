/*
 * Draws the icons of the record kinds in code and hands them out by number. Each drawing starts
 * from a transparent pixmap, gets a coloured tile and then a white symbol. kindIcon keeps the
 * results in a static array, filled on its first call.
 */
#include "widgets/KindIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int kSide = 16;

QPixmap blank() {
    QPixmap pixmap(kSide, kSide);
    // A new pixmap has undefined contents, which would show in the corners outside the rounded
    // tile.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A rounded tile in the kind's colour, so the three kinds tell apart at a glance.
void tile(QPainter& p, const QColor& colour) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(130));
    p.setBrush(colour);
    // The half-pixel offset centres the one-pixel outline on the pixels: the rectangle runs from
    // 0.5 to 15.5, so the outline just fits into 0 to 16.
    p.drawRoundedRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1), 3, 3);
}

QPixmap audio() {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    tile(p, QColor(0x2E, 0x8B, 0x57));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 9.5, 4, 3.5));  // note heads
    p.drawEllipse(QRectF(9, 8.5, 4, 3.5));
    p.setPen(QPen(Qt::white, 1.3));
    p.drawLine(QPointF(7.2, 11), QPointF(7.2, 3.5));  // stems and beam
    p.drawLine(QPointF(12.7, 10), QPointF(12.7, 2.5));
    p.drawLine(QPointF(7.2, 3.5), QPointF(12.7, 2.5));
    return pixmap;
}

QPixmap video() {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    tile(p, QColor(0xB2, 0x3A, 0x3A));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath play;
    play.moveTo(5.5, 4);
    play.lineTo(12, 8);
    play.lineTo(5.5, 12);
    play.closeSubpath();
    p.drawPath(play);
    return pixmap;
}

QPixmap book() {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    tile(p, QColor(0x2F, 0x5D, 0xA8));
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 3.5, 7, 9));                 // cover
    p.drawLine(QPointF(6.5, 3.5), QPointF(6.5, 12.5));  // spine
    return pixmap;
}

}  // namespace

// The first call needs a running QGuiApplication, since it creates pixmaps. Slot 0 is a null
// pixmap, which 0, 4 and -1 alike get.
const QPixmap& kindIcon(int32_t typ) {
    static const std::array<QPixmap, 4> icons{QPixmap(), audio(), video(), book()};
    return typ >= 1 && typ <= 3 ? icons[static_cast<size_t>(typ)] : icons[0];
}
