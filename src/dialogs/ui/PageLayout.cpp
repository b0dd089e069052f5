/*
 * Supplies the recurring pieces of the informational pages: margins, wrapping text, captioned
 * widgets and the home page link. A page makes its column first, fills it and fixes its size last,
 * because the size calculation needs the page's layout with its content in place.
 */
#include "dialogs/ui/PageLayout.h"

#include "core/platform/qt/QtText.h"
#include "dialogs/ui/DialogPage.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/WebAddress.h"

namespace page_layout {

QVBoxLayout* column(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    return layout;
}

QLabel* paragraph(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text keeps characters such as "<" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QVBoxLayout* captioned(const QString& caption, QWidget* widget) {
    auto* pair = new QVBoxLayout;
    pair->setSpacing(2);
    pair->addWidget(new QLabel(caption, widget->parentWidget()));
    pair->addWidget(widget, 0, Qt::AlignLeft);
    return pair;
}

void fixSize(QWidget* page, int width) { page->setFixedSize(width, page->layout()->totalHeightForWidth(width)); }

HoverLabel* homepageLink(PageContext& context, QWidget* parent) {
    HoverLabel* link = makeLinkLabel(parent);
    QString shown = toQString(context.objects.setup.getText("Homepage"));
    // Only the displayed text loses its scheme; the click uses the full setting.
    for (const char* scheme : {"https://", "http://"})
        if (shown.startsWith(QLatin1String(scheme))) shown.remove(0, static_cast<int>(qstrlen(scheme)));
    link->setText(shown);
    ProgramObjects& objects = context.objects;
    // The address and the code are read at the click, so the program's objects must outlive the
    // link.
    QObject::connect(link, &HoverLabel::clicked, link, [&objects] {
        objects.platform.openUrl(withReferrer(objects.setup.getText("Homepage"), objects.referralCode));
    });
    return link;
}

}  // namespace page_layout
