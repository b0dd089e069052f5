/*
 * Shows the save and close buttons at the bottom right of a dialog, as the resolved ButtonLook
 * values tell it. Both a new look and a resize end in placeButtons, which works out the positions
 * from the current widths.
 */
#include "dialogs/ui/DialogButtonBar.h"

#include <QPainter>

#include "core/platform/qt/QtText.h"
#include "dialogs/DialogRules.h"

namespace {

// A hidden button is disabled too, so a call of click() on it does nothing.
void applyLook(QPushButton* button, const ButtonLook& look) {
    button->setText(toQString(look.caption));
    button->setToolTip(toQString(look.hint));
    button->setFixedWidth(look.width);
    button->setVisible(look.visible);
    button->setEnabled(look.visible);
}

}  // namespace

DialogButtonBar::DialogButtonBar(QWidget* parent)
    : QWidget(parent), save_(new QPushButton(this)), close_(new QPushButton(this)) {
    setObjectName("pBottom");
    save_->setObjectName("btnUlozit");
    close_->setObjectName("btnZavrit");
    setFixedHeight(dialog_rules::kButtonBarHeight);
    // Enter saves, unless the focus is on the close button itself.
    save_->setDefault(true);
}

// The widths must be set first, since placeButtons reads them.
void DialogButtonBar::apply(const ButtonLook& save, const ButtonLook& close) {
    applyLook(save_, save);
    applyLook(close_, close);
    placeButtons();
}

void DialogButtonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeButtons();
}

void DialogButtonBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
}

void DialogButtonBar::placeButtons() {
    const int buttonHeight = close_->sizeHint().height();
    const int top = (height() - buttonHeight) / 2;
    // Placed from the right: in a bar 600 wide with buttons of 93, close starts at 600 - 5 - 93 =
    // 502.
    close_->setGeometry(width() - dialog_rules::kCloseButtonMargin - close_->width(), top, close_->width(),
                        buttonHeight);
    // Needs the close button already in place: 502 - 3 - 93 = 406.
    save_->setGeometry(close_->x() - dialog_rules::kButtonGap - save_->width(), top, save_->width(), buttonHeight);
}
