/*
 * Shows a stretching text and three fixed-width panels whose labels are placed by hand, without a
 * layout inside the panels. Each setter stores its text first, then measures it and sets the panel
 * width from the result, so the order of those steps matters. A hidden panel shrinks to a narrow
 * stub instead of leaving the row. The online panel is shared by two setters, which both finish in
 * placeOnlinePanel.
 */
#include "mainwindow/ui/MainStatusBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <cstdio>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"

namespace {

// 27 - 4 = 23 pixels, the 4 being the layout margins of 2 above and below.
constexpr int kPanelHeight = MainStatusBar::kHeight - 4;
constexpr int kIconSide = 16;
constexpr int kTextLeft = 6;
// The picture covers x from 6 to 22, so the text starts 4 pixels after it. In the online panel the
// dot ends at 4 + 16 = 20 and the text starts at 22.
constexpr int kTextLeftAfterIcon = 26;
constexpr int kOnlineTextLeft = 22;

// A small lit dot: green while connected, grey while not.
QPixmap onlineDot(bool connected) {
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = connected ? QColor(0x2E, 0xB8, 0x4B) : QColor(0x9A, 0x9A, 0x9A);
    // The centre of the light lies up and left of the circle's centre at (8, 8), which makes the
    // dot look lit from that corner.
    QRadialGradient light(QPointF(6.5, 6.0), 6.5);
    light.setColorAt(0, colour.lighter(160));
    light.setColorAt(1, colour);
    p.setPen(colour.darker(140));
    p.setBrush(light);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return pixmap;
}

// Panels start at the hidden width and grow only when a setter shows them.
QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFixedSize(MainStatusBar::kHiddenPanelWidth, kPanelHeight);
    return frame;
}

QLabel* label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Measures the current text, so it must be called after setText.
int textWidth(const QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); }

// The label sits at x; the panel is as wide as the label needs plus the given space.
void placeText(QLabel* l, int x) { l->setGeometry(x, 0, textWidth(l), kPanelHeight); }

}  // namespace

// Members are initialised in the order the class declares them. Each frame must stay declared
// before the labels inside it, because it is passed to them as parent.
MainStatusBar::MainStatusBar(QWidget* parent)
    : QWidget(parent),
      labelStatusText_(label(this, "labelStatusText")),
      pAkce_(panel(this, "pStatusAkce")),
      imgAkce_(new QLabel(pAkce_)),
      labelStatusAkce_(label(pAkce_, "labelStatusAkce")),
      pVerze_(panel(this, "pStatusVerze")),
      labelStatusVerze_(label(pVerze_, "labelStatusVerze")),
      pOnline_(panel(this, "pStatusOnline")),
      imgOnline_(new QLabel(pOnline_)),
      labelStatusOnline_(label(pOnline_, "labelStatusOnline")),
      labelStatusOnlineUpdate_(label(pOnline_, "labelStatusOnlineUpdate")) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // Only this label has a stretch factor, so it takes the spare width and pushes the panels to
    // the right edge.
    layout->addWidget(labelStatusText_, 1);
    layout->addWidget(pAkce_);
    layout->addWidget(pVerze_);
    layout->addWidget(pOnline_);

    imgAkce_->setGeometry(kTextLeft, (kPanelHeight - kIconSide) / 2, kIconSide, kIconSide);
    imgOnline_->setGeometry(4, (kPanelHeight - kIconSide) / 2, kIconSide, kIconSide);
    labelStatusOnlineUpdate_->setText(QStringLiteral("*"));
    labelStatusOnlineUpdate_->setToolTip(toQString(cz("Stahuji data pro automatickou aktualizaci")));
    labelStatusOnlineUpdate_->hide();
    setBarVisible(true);
}

// The bar collapses by height and is not hidden, so isVisible() does not tell whether it is
// switched off.
void MainStatusBar::setBarVisible(bool visible) { setFixedHeight(visible ? kHeight : 0); }

void MainStatusBar::setStatusText(const TNString& text) { labelStatusText_->setText(toQString(text)); }

void MainStatusBar::setActionIndicator(const TNString& text, bool visible, int32_t imageIndex) {
    labelStatusAkce_->setText(toQString(text));
    // The range is tested before the list is indexed. New images from setActionImages show up only
    // at the next call of this method.
    const bool withImage = imageIndex >= 0 && imageIndex < actionImages_.size() && !actionImages_[imageIndex].isNull();
    imgAkce_->setPixmap(withImage ? actionImages_[imageIndex] : QPixmap());
    imgAkce_->setVisible(visible && withImage);
    labelStatusAkce_->setVisible(visible);
    if (!visible) {
        pAkce_->setFixedWidth(kHiddenPanelWidth);
    } else if (withImage) {
        placeText(labelStatusAkce_, kTextLeftAfterIcon);
        // A text 80 pixels wide gives 26 + 80 + 15 = 121 with a picture, and 12 + 80 + 2 = 94 in
        // the branch without one.
        pAkce_->setFixedWidth(kTextLeftAfterIcon + textWidth(labelStatusAkce_) + 15);
    } else {
        placeText(labelStatusAkce_, kTextLeft);
        pAkce_->setFixedWidth(2 * kTextLeft + textWidth(labelStatusAkce_) + 2);
    }
}

void MainStatusBar::setVersionPanel(bool visible, const VersionInfo& version) {
    char text[32];
    // The minor number is padded to two digits, so 5 and 3 give "Verze 5.03". The buffer fits even
    // two 11-character numbers: 6 + 11 + 1 + 11 and the final zero make 30.
    std::snprintf(text, sizeof text, "Verze %d.%02d", version.major, version.minor);
    labelStatusVerze_->setText(QString::fromLatin1(text));
    labelStatusVerze_->setVisible(visible);
    placeText(labelStatusVerze_, kTextLeft);
    pVerze_->setFixedWidth(visible ? 2 * kTextLeft + textWidth(labelStatusVerze_) + 2 : kHiddenPanelWidth);
}

void MainStatusBar::setOnlineIndicator(bool connected, bool visible) {
    connected_ = connected;
    labelStatusOnline_->setText(toQString(cz(connected ? "Připojeno" : "Nepřipojeno")));
    imgOnline_->setPixmap(onlineDot(connected));
    imgOnline_->setVisible(visible);
    labelStatusOnline_->setVisible(visible);
    // The width must be set before placeOnlinePanel, which measures from the panel's right edge.
    // The extra 20 pixels leave room for the update marker.
    pOnline_->setFixedWidth(visible ? kOnlineTextLeft + textWidth(labelStatusOnline_) + 20 : kHiddenPanelWidth);
    placeOnlinePanel();
}

void MainStatusBar::setUpdateMarkerVisible(bool visible) {
    labelStatusOnlineUpdate_->setVisible(visible);
    placeOnlinePanel();
}

// With a text of 60 the panel is 102 wide, and a marker of 5 lands at 102 - 6 - 5 = 91, past the
// text's end at 82. In a hidden panel the marker's x is negative, so it is clipped away.
void MainStatusBar::placeOnlinePanel() {
    placeText(labelStatusOnline_, kOnlineTextLeft);
    const int markerWidth = textWidth(labelStatusOnlineUpdate_);
    labelStatusOnlineUpdate_->setGeometry(pOnline_->width() - 6 - markerWidth, 0, markerWidth, kPanelHeight);
}
