/*
 * Paints a dialog's title strip and keeps its two shadowed texts. The texts sit at fixed positions
 * chosen for the banner's fixed height, so only the background depends on the width.
 */
#include "dialogs/ui/DialogBanner.h"

#include <QLinearGradient>
#include <QPainter>

#include "dialogs/DialogRules.h"

namespace {

QFont bannerFont(int pointSize, bool bold) {
    QFont f;
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace

DialogBanner::DialogBanner(QWidget* parent)
    : QWidget(parent),
      title_(this, "labelNadpis", bannerFont(13, true), QColor(0x1C, 0x3A, 0x5E), QColor(0xB8, 0xC8, 0xDA)),
      subtitle_(this, "labelSubNadpis", bannerFont(9, false), QColor(0x3A, 0x4A, 0x5C), QColor(0xD4, 0xDE, 0xEA)) {
    setObjectName("pNadpis");
    setFixedHeight(dialog_rules::kBannerHeight);
    title_.move({14, 7});
    subtitle_.move({26, 32});
}

void DialogBanner::setTexts(const QString& title, const QString& subtitle) {
    title_.setText(title);
    subtitle_.setText(subtitle);
}

void DialogBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient is made anew at each painting because it must end at the current width.
    QLinearGradient fill(0, 0, width(), 0);
    fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(0.55, QColor(0xEE, 0xF3, 0xF9));
    fill.setColorAt(1.0, QColor(0xC9, 0xD8, 0xEA));
    p.fillRect(rect(), fill);
    p.setPen(QColor(0x9A, 0xB0, 0xC8));
    // Drawn after the fill, which would cover it, on the last pixel row: 55 when the height is 56.
    p.drawLine(0, height() - 1, width(), height() - 1);
}
