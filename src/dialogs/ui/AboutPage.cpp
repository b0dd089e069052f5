/*
 * Builds the whole about page in its constructor: a row with the product's name and version, a
 * paragraph of description and a captioned link to the homepage. The name and version come from
 * the program's global object, reached through the page context. The rows go into one column in
 * the order they are shown, and the page's size is fixed at the end.
 */
#include <QHBoxLayout>

#include "core/platform/qt/QtText.h"
#include "dialogs/ui/InformationPages.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/ShadowedLabel.h"
#include "mainwindow/ProgramObjects.h"

namespace {

// The product's name, large and shadowed, in a box of its own size.
QWidget* productTitle(const QString& name, QWidget* parent) {
    auto* box = new QWidget(parent);
    QFont font;
    font.setPointSize(24);
    font.setBold(true);
    ShadowedLabel title(box, "label1Nazev", font, QColor(0x1C, 0x3A, 0x5E), QColor(0xB8, 0xC8, 0xDA));
    title.setText(name);
    title.move({0, 0});
    // The box has no layout and so no size hint of its own; without a fixed size the title row
    // wouldn't know how much space to leave for it.
    box->setFixedSize(title.text()->size() + QSize(1, 1));
    return box;
}

QLabel* versionBadge(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("label1Verze");
    // A label normally lets its parent's background show through. Without this the dark Window
    // colour would not be painted, and the white text would stand on the page's own background.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0x1C, 0x3A, 0x5E));
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

AboutPage::AboutPage(PageContext& context) : DialogPage(context) {
    const VersionInfo& version = context.objects.global.version();
    QVBoxLayout* layout = page_layout::column(this);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    titleRow->addWidget(productTitle(toQString(version.name), this), 0, Qt::AlignBottom);
    // The spaces on both sides widen the coloured badge beyond its text.
    const QString versionText = QStringLiteral("  verze ") + toQString(version.dotted()) + QStringLiteral("  ");
    titleRow->addWidget(versionBadge(versionText, this), 0, Qt::AlignVCenter);
    // The stretch takes the spare width, which keeps the name and the badge together at the left.
    titleRow->addStretch(1);
    layout->addLayout(titleRow);

    QLabel* description = page_layout::paragraph(
        QString::fromUtf8("Katalog Vaší sbírky hudby, filmů a knih. Zapíšete do něj nosiče se stopami, herce "
                          "a postavy filmů, kapitoly knih i obaly, najdete v něm cokoli během okamžiku a budete "
                          "vědět, komu jste co půjčili a kdy Vám to má vrátit."),
        this);
    description->setObjectName("label1Popis");
    layout->addWidget(description);

    HoverLabel* link = page_layout::homepageLink(context, this);
    link->setObjectName("label1Www");
    layout->addLayout(page_layout::captioned(QString::fromUtf8("Domovská stránka programu:"), link));

    page_layout::fixSize(this, page_layout::kInformationPageWidth);
}
