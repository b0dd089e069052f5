/*
 * Shows one record as a hand-placed page inside a scroll area. showRecord fills the labels from
 * prepared texts, picks the cover and then calls layOut, which computes positions from the
 * measured texts and the size of the inner widget. An event filter repeats the layout whenever
 * that widget is resized. The values needed by the two links are kept in members, so a later click
 * does not need the record.
 */
#include "mainwindow/ui/PreviewPanel.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogue/CoverPictures.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/PreviewTexts.h"
#include "mainwindow/WebAddress.h"
#include "widgets/CoverImage.h"
#include "widgets/HoverLabel.h"
#include "widgets/KindIcons.h"

namespace {

constexpr int kMargin = 8;
// Everything to the right of the cover starts at this x: the margin, the cover square and a gap of
// 12.
constexpr int kTextLeft = kMargin + kPreviewSide + 12;
constexpr int kFirstRowTop = 76;
constexpr int kRowStep = 17;
constexpr int kRatingRightSpace = 16;
// Below this inner size the scroll area shows scroll bars instead of squeezing the page further.
constexpr int kMinInnerWidth = 420;
constexpr int kMinInnerHeight = 210;
const QColor kShadow(0xD4, 0xD4, 0xD4);

void setPixelFont(QLabel* label, int pixels, bool bold) {
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
}

// The shadow copies the finished text of the label, so the two cannot differ.
void setText(QLabel* label, QLabel* shadow, const TNString& text) {
    label->setText(toQString(text));
    shadow->setText(label->text());
}

// A label and its shadow one pixel to the right and below.
void place(QLabel* label, QLabel* shadow, int x, int y, int width) {
    // Both labels get the height of the front one, which keeps the offset at exactly one pixel.
    const int height = label->sizeHint().height();
    shadow->setGeometry(x + 1, y + 1, width, height);
    label->setGeometry(x, y, width, height);
}

}  // namespace

// The declaration order in the class matters here. inner_ must precede the labels, since addLabel
// uses it as parent, and each shadow must precede its label, since Qt paints later siblings on
// top. The platform is held by reference and must outlive the panel.
PreviewPanel::PreviewPanel(Platform& platform, QWidget* parent)
    : QWidget(parent),
      platform_(platform),
      scrollNahled_(new QScrollArea(this)),
      inner_(new QWidget),
      imgNahled_(addLabel("imgNahled")),
      imgNahledTyp_(addLabel("imgNahledTyp")),
      labelNahledTyp_(addLabel("labelNahledTyp")),
      labelNahledNazevStin_(addShadow("labelNahledNazevStin")),
      labelNahledNazev_(addLabel("labelNahledNazev")),
      labelNahledInterpretStin_(addShadow("labelNahledInterpretStin")),
      labelNahledInterpret_(addLabel("labelNahledInterpret")),
      labelNahledHodnoceniCaption_(addLabel("labelNahledHodnoceniCaption")),
      labelNahledHodnoceniStin_(addShadow("labelNahledHodnoceniStin")),
      labelNahledHodnoceni_(addLabel("labelNahledHodnoceni")),
      labelNahledPuvodniNazev_(addLabel("labelNahledPuvodniNazev")),
      labelNahledRok_(addLabel("labelNahledRok")),
      labelNahledJazyk_(addLabel("labelNahledJazyk")),
      labelNahledZemePuvodu_(addLabel("labelNahledZemePuvodu")),
      labelNahledWww_(makeLinkLabel(inner_)),
      labelNahledPopis_(addLabel("labelNahledPopis")),
      labelNahledVidoran_(makeLinkLabel(inner_)) {
    setObjectName(QStringLiteral("p2Detail"));
    scrollNahled_->setObjectName(QStringLiteral("scrollNahled"));
    scrollNahled_->setAccessibleName(QString::fromUtf8("Náhled záznamu"));
    scrollNahled_->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget follow the size of the viewport, which is what produces the resize
    // events that layOut depends on.
    scrollNahled_->setWidgetResizable(true);
    scrollNahled_->setWidget(inner_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollNahled_);

    inner_->setMinimumSize(kMinInnerWidth, kMinInnerHeight);
    inner_->setAutoFillBackground(true);
    // Fixes black on white whatever the desktop theme. The labels inherit these colours, but the
    // shadows keep the grey that addShadow set on them explicitly.
    QPalette white = inner_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    inner_->setPalette(white);
    // inner_ is a plain QWidget, so its resizes are caught from outside by eventFilter.
    inner_->installEventFilter(this);

    imgNahled_->setGeometry(kMargin, kMargin, kPreviewSide, kPreviewSide);
    imgNahled_->setAlignment(Qt::AlignCenter);
    imgNahledTyp_->setGeometry(kTextLeft, kMargin, 16, 16);
    setPixelFont(labelNahledTyp_, 11, true);
    for (QLabel* l : {labelNahledNazev_, labelNahledNazevStin_, labelNahledHodnoceni_, labelNahledHodnoceniStin_})
        setPixelFont(l, 16, true);
    for (QLabel* l : {labelNahledInterpret_, labelNahledInterpretStin_}) setPixelFont(l, 13, true);
    labelNahledHodnoceniCaption_->setText(toQString(cz("Hodnocení:")));

    // The order must match the list of values in layOut, which pairs captions and values by index.
    // All six must exist before layOut first runs.
    for (const char* caption : {"Původní název:", "Rok vydání:", "Jazyk:", "Země původu:", "Www stránky:", "Popis:"}) {
        QLabel* l = addLabel("");
        l->setText(toQString(cz(caption)));
        l->setStyleSheet(QStringLiteral("color: #606060;"));
        captions_ << l;
    }
    labelNahledWww_->setObjectName(QStringLiteral("labelNahledWww"));
    labelNahledPopis_->setWordWrap(true);
    labelNahledPopis_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelNahledVidoran_->setObjectName(QStringLiteral("labelNahledVidoran"));
    labelNahledVidoran_->setText(toQString(filmSiteCaption()));

    connect(labelNahledWww_, &HoverLabel::clicked, this, &PreviewPanel::openHomepage);
    connect(labelNahledVidoran_, &HoverLabel::clicked, this, &PreviewPanel::openFilmSite);
    // Puts the panel into its empty state and does the first layout, so it must come after all
    // labels and captions are set up.
    showRecord(nullptr);
}

// Places nothing; a label's position comes from the constructor or from layOut.
QLabel* PreviewPanel::addLabel(const char* name) {
    auto* label = new QLabel(inner_);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel* PreviewPanel::addShadow(const char* name) {
    QLabel* label = addLabel(name);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kShadow);
    label->setPalette(p);
    return label;
}

// The new picture appears at once only if the placeholder is on show; a real cover stays until the
// next record.
void PreviewPanel::setPlaceholder(QPixmap placeholder) {
    placeholder_ = std::move(placeholder);
    if (showingPlaceholder_) imgNahled_->setPixmap(placeholder_);
}

// Accepts null, for which the kind falls back to 0 and the film name to an empty text. All texts
// and the visibility of the rating caption must be set before layOut, which measures the former
// and checks the latter.
void PreviewPanel::showRecord(const TNMediaItem* record) {
    const PreviewTexts texts = previewTexts(record);
    showCover(record);
    const QPixmap& icon = kindIcon(record ? record->Typ : 0);
    imgNahledTyp_->setPixmap(icon);
    imgNahledTyp_->setVisible(!icon.isNull());
    labelNahledTyp_->setText(toQString(texts.kind));
    setText(labelNahledNazev_, labelNahledNazevStin_, texts.name);
    setText(labelNahledInterpret_, labelNahledInterpretStin_, texts.artist);
    setText(labelNahledHodnoceni_, labelNahledHodnoceniStin_, texts.rating);
    labelNahledHodnoceniCaption_->setVisible(texts.ratingShown);
    labelNahledPuvodniNazev_->setText(toQString(texts.originalName));
    labelNahledRok_->setText(toQString(texts.year));
    labelNahledJazyk_->setText(toQString(texts.language));
    labelNahledZemePuvodu_->setText(toQString(texts.country));
    labelNahledWww_->setText(toQString(texts.homepage));
    labelNahledPopis_->setText(toQString(texts.description));
    // Kept for openHomepage and openFilmSite, which run only when a link is clicked.
    homepage_ = texts.homepage;
    filmName_ = record ? record->Nazev : TNString();
    labelNahledVidoran_->setToolTip(toQString(filmName_));
    layOut();
    // A new record starts at the top even if the previous one was scrolled down.
    scrollNahled_->verticalScrollBar()->setValue(0);
}

// Only the first cover is tried. If it yields no picture, control falls through to the placeholder
// even when further covers exist.
void PreviewPanel::showCover(const TNMediaItem* record) {
    if (record && !record->Obaly.empty()) {
        const TNMediaObal& first = record->Obaly[0];
        if (const auto picture = previewPicture(first, platform_)) {
            imgNahled_->setPixmap(QPixmap::fromImage(toQImage(*picture)));
            imgNahled_->setToolTip(toQString(first.Nazev));
            showingPlaceholder_ = false;
            return;
        }
    }
    imgNahled_->setPixmap(placeholder_);
    imgNahled_->setToolTip(toQString(cz("Obal není")));
    // Remembered so that setPlaceholder knows whether it may replace the picture.
    showingPlaceholder_ = true;
}

// Moves and resizes only the children, never inner_ itself, so a call from the resize filter does
// not cause another one.
void PreviewPanel::layOut() {
    const int width = inner_->width();
    const int height = inner_->height();

    labelNahledTyp_->adjustSize();
    // Centres the text on the 16-pixel icon: a label 14 high goes to 8 + 1 = 9. The offset of 20
    // leaves 4 pixels after the icon.
    labelNahledTyp_->move(kTextLeft + 20, kMargin + (16 - labelNahledTyp_->height()) / 2);

    labelNahledHodnoceni_->adjustSize();
    labelNahledHodnoceniCaption_->adjustSize();
    // The rating is placed from the right. With a width of 420 and a rating 40 wide it starts at
    // 420 - 40 - 16 = 364, and a caption 70 wide starts at 364 - 4 - 70 = 290.
    const int ratingLeft = width - labelNahledHodnoceni_->width() - kRatingRightSpace;
    place(labelNahledHodnoceni_, labelNahledHodnoceniStin_, ratingLeft, kMargin, labelNahledHodnoceni_->width());
    const int captionLeft = ratingLeft - 4 - labelNahledHodnoceniCaption_->width();
    labelNahledHodnoceniCaption_->move(
        captionLeft, kMargin + (labelNahledHodnoceni_->height() - labelNahledHodnoceniCaption_->height()) / 2);

    // Long names stop short of the rating.
    const int textRight = (!labelNahledHodnoceniCaption_->isHidden() ? captionLeft : width) - kMargin;
    // With the caption at 290 the names end at 282, without it at 412. isHidden() is used above
    // because isVisible() is also false while the panel itself is not on screen. The clamp keeps a
    // narrow panel from giving a negative width.
    const int textWidth = std::max(0, textRight - kTextLeft);
    place(labelNahledNazev_, labelNahledNazevStin_, kTextLeft, 28, textWidth);
    place(labelNahledInterpret_, labelNahledInterpretStin_, kTextLeft, 52, textWidth);

    // The widest caption sets the column, so all values start at the same x.
    int captionWidth = 0;
    for (QLabel* caption : captions_) captionWidth = std::max(captionWidth, caption->sizeHint().width());
    const int valueLeft = kTextLeft + captionWidth + 8;
    const int valueWidth = std::max(0, width - kMargin - valueLeft);
    const QList<QLabel*> values{labelNahledPuvodniNazev_, labelNahledRok_, labelNahledJazyk_,
                                labelNahledZemePuvodu_,   labelNahledWww_, labelNahledPopis_};
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The tops run 76, 93, 110, 127, 144 and 161, the last one being the description.
        const int top = kFirstRowTop + static_cast<int>(i) * kRowStep;
        captions_[i]->setGeometry(kTextLeft, top, captionWidth, captions_[i]->sizeHint().height());
        values[i]->setGeometry(valueLeft, top, valueWidth, values[i]->sizeHint().height());
    }
    labelNahledWww_->adjustSize();  // only the address itself is the link

    labelNahledVidoran_->adjustSize();
    // The film link is anchored to the bottom: at a height of 210, a label 15 high goes to 210 - 8
    // - 15 = 187.
    const int linkTop = height - kMargin - labelNahledVidoran_->height();
    labelNahledVidoran_->move(kTextLeft, linkTop);
    // The description fills the space down to the link, here 187 - 8 - 161 = 18 pixels, but keeps
    // at least one line of text. This replaces the height given in the loop.
    const int popisTop = labelNahledPopis_->y();
    labelNahledPopis_->resize(valueWidth,
                              std::max(labelNahledPopis_->fontMetrics().height(), linkTop - kMargin - popisTop));
}

void PreviewPanel::openHomepage() {
    // A record without an address leaves homepage_ empty, and then a click does nothing.
    if (!homepage_.empty()) platform_.openUrl(addressToOpen(homepage_));
}

// The address is built at the click, so a changed referrer counts at once without showing the
// record again.
void PreviewPanel::openFilmSite() { platform_.openUrl(filmSiteSearchAddress(filmName_, referrer_)); }

// The event is passed on and not consumed. By the time it arrives, inner_ already reports its new
// size, which layOut reads.
bool PreviewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner_ && event->type() == QEvent::Resize) layOut();
    return QWidget::eventFilter(watched, event);
}
