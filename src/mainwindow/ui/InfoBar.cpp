/*
 * Announces one queued message at a time in a strip whose height is animated. showInformation
 * fills the label and starts the timer, and slideStep asks TNGlobal for the next height at each
 * tick until there is none. A click emits the message's type and value and then dismisses it;
 * dismissing removes it from the queue and shows the next, so the queue empties one message after
 * another. shownIndex_ links these steps and is -1 while nothing is shown.
 */
#include "mainwindow/ui/InfoBar.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QToolButton>

#include "core/platform/qt/QtText.h"
#include "widgets/HoverLabel.h"

namespace {

constexpr int kAnimationIntervalMs = 30;

}  // namespace

InfoBar::InfoBar(TNGlobal& global, QWidget* parent)
    : QWidget(parent),
      global_(global),
      labelInfo_(new HoverLabel({Qt::white, false}, {QColor(0xFF, 0xE0, 0x40), true}, this)),
      btnZavrit_(new QToolButton(this)) {
    labelInfo_->setObjectName(QStringLiteral("labelInfo"));
    // Titles and hints come from the server too: never rich text.
    labelInfo_->setTextFormat(Qt::PlainText);
    QFont bold = labelInfo_->font();
    bold.setBold(true);
    labelInfo_->setFont(bold);
    btnZavrit_->setObjectName(QStringLiteral("btnInfoZavrit"));
    btnZavrit_->setText(QStringLiteral("X"));
    btnZavrit_->setAutoRaise(true);
    btnZavrit_->setCursor(Qt::PointingHandCursor);
    btnZavrit_->setStyleSheet(
        QStringLiteral("QToolButton { color: white; font-weight: bold; border: none; }"
                       "QToolButton:hover { color: #FFE040; }"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 4, 2);
    layout->addWidget(labelInfo_, 1);
    layout->addWidget(btnZavrit_);
    // Height 0 hides the strip while it stays in the layout; the slide raises it from there.
    setFixedHeight(0);

    timerAnimace_.setInterval(kAnimationIntervalMs);
    connect(&timerAnimace_, &QTimer::timeout, this, &InfoBar::slideStep);
    connect(labelInfo_, &HoverLabel::clicked, this, &InfoBar::clickInformation);
    connect(btnZavrit_, &QToolButton::clicked, this, &InfoBar::dismissInformation);
}

void InfoBar::showInformation(int32_t index) {
    if (index == kNewest) index = global_.Informace.newest();
    // This also ends the chain of dismissals: with nothing left to show, the bar stays at height
    // 0.
    if (!global_.Informace.valid(index)) return;
    const TNInformace& message = global_.Informace[index];
    labelInfo_->setText(toQString(message.title));
    // A tooltip that looks like markup is shown as the text it is.
    const QString hint = toQString(message.hint);
    // Qt guesses whether a tooltip is markup. A hint such as "<b>New</b>" is escaped first and
    // appears with its tags visible; plain hints pass unchanged.
    labelInfo_->setToolTip(Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint) : hint);
    shownIndex_ = index;
    // The hook is optional, and calling an empty std::function would throw.
    if (playSound_) playSound_();
    global_.startInfoAnimation();
    timerAnimace_.start();
}

void InfoBar::dismissInformation() {
    // The old slide is stopped and its step and height reset first, so the next message slides in
    // from 0.
    timerAnimace_.stop();
    global_.infoAnimationStep = 0;
    setFixedHeight(0);
    global_.Informace.remove(shownIndex_);
    // Cleared before the next message is looked for, because showInformation leaves the index
    // untouched when it finds none.
    shownIndex_ = -1;
    labelInfo_->clear();
    labelInfo_->setToolTip({});
    showInformation(kNewest);
}

void InfoBar::slideStep() {
    // An empty result means the slide is over; a height is applied and the timer keeps running.
    if (const auto height = global_.slideInfoBar(this->height()))
        setFixedHeight(*height);
    else
        timerAnimace_.stop();
}

void InfoBar::clickInformation() {
    if (!global_.Informace.valid(shownIndex_)) return;
    const TNInformace& message = global_.Informace[shownIndex_];
    // Emitted before the dismissal, because message refers to the queue entry that
    // dismissInformation removes.
    emit informationClicked(message.type, message.value);
    dismissInformation();
}

void InfoBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The gradient spans the present height, so both end colours are visible during the slide too.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0x2A, 0x4D, 0x8F));
    gradient.setColorAt(1, QColor(0x12, 0x26, 0x52));
    painter.fillRect(rect(), gradient);
}
