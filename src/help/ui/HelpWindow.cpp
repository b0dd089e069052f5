/*
 * Shows the handbook's pages from a local folder, with a search list beside the text. The contents
 * button, a chosen hit and outside callers all go through showSection, which turns a page name and
 * optional anchor into a file URL for the browser; back, forward and links in the text are the
 * browser's own work. Each change of the search field refills the list through search, which keeps
 * the page's file in the item's data, and openFound reads it back from there.
 */
#include "help/ui/HelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "help/HandbookSections.h"

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(u(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// folder_ has to stay declared before search_ in the class: members are built in declaration
// order, and search_ is given the folder_ that the moved argument has already filled.
HelpWindow::HelpWindow(std::filesystem::path folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(std::move(folder)),
      search_(folder_),
      hledat_(new QLineEdit(this)),
      nalezeno_(new QListWidget(this)),
      text_(new QTextBrowser(this)) {
    setObjectName("frmNapoveda");
    // Closing the window destroys it, so a pointer kept to it dangles afterwards; a caller that
    // wants to reuse the window has to track its lifetime, for instance with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u("Nápověda – Orvanta Lumidex"));
    hledat_->setObjectName("editHledat");
    hledat_->setPlaceholderText(u("Hledat v nápovědě"));
    hledat_->setAccessibleName(u("Hledat v nápovědě"));
    hledat_->setClearButtonEnabled(true);
    nalezeno_->setObjectName("listNalezeno");
    nalezeno_->setAccessibleName(u("Nalezené stránky nápovědy"));
    text_->setObjectName("textNapoveda");
    text_->setAccessibleName(u("Text nápovědy"));
    text_->setOpenExternalLinks(true);
    text_->setSearchPaths({QString::fromStdString(folder_.string())});

    QPushButton* zpet = button("Zpět", "btnZpet", this);
    QPushButton* vpred = button("Vpřed", "btnVpred", this);
    QPushButton* obsah = button("Obsah", "btnObsah", this);
    // The browser tells of its history only by signals, so both buttons have to start disabled by
    // hand; the connections below enable them once there is somewhere to go.
    zpet->setEnabled(false);
    vpred->setEnabled(false);

    auto* side = new QWidget(this);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(u("&Hledat:"), side);
    caption->setBuddy(hledat_);
    sideColumn->addWidget(caption);
    sideColumn->addWidget(hledat_);
    sideColumn->addWidget(nalezeno_, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(text_);
    // Index 1 is the text, so extra width goes to the page and the search column keeps its own;
    // the starting sizes 220 and 680 add up to the window's 900.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 680});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(zpet);
    buttons->addWidget(vpred);
    buttons->addWidget(obsah);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(splitter, 1);
    resize(900, 650);

    connect(zpet, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(vpred, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(text_, &QTextBrowser::backwardAvailable, zpet, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, vpred, &QWidget::setEnabled);
    connect(obsah, &QPushButton::clicked, this, [this] { showSection(handbook::kContents); });
    connect(hledat_, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(hledat_, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(nalezeno_, &QListWidget::itemActivated, this, &HelpWindow::openFound);
    connect(nalezeno_, &QListWidget::itemClicked, this, &HelpWindow::openFound);
}

void HelpWindow::showSection(std::string_view section) {
    // "page.html#anchor" splits into the file "page.html" and the fragment "anchor". Without "#",
    // hash is npos and substr(0, npos) takes the whole section as the file name. The fragment is
    // set apart because fromLocalFile would take "#" as part of the file's name.
    const auto hash = section.find('#');
    QUrl url = QUrl::fromLocalFile(QString::fromStdString((folder_ / section.substr(0, hash)).string()));
    if (hash != std::string_view::npos) url.setFragment(QString::fromUtf8(section.substr(hash + 1)));
    text_->setSource(url);
}

void HelpWindow::search() {
    // Clearing deletes the old items, so no item pointer may be kept across a search.
    nalezeno_->clear();
    for (const HandbookSearch::Found& page : search_.find(hledat_->text())) {
        auto* item = new QListWidgetItem(page.title, nalezeno_);
        item->setData(Qt::UserRole, page.file);
    }
    // The notice for no hits carries no file in its data, which is how openFound knows to ignore
    // it. A blank query leaves the list empty without the notice.
    if (nalezeno_->count() == 0 && !hledat_->text().trimmed().isEmpty())
        new QListWidgetItem(u("Nic nenalezeno"), nalezeno_);
}

void HelpWindow::openFound() {
    const QListWidgetItem* item = nalezeno_->currentItem();
    if (!item || item->data(Qt::UserRole).toString().isEmpty()) return;
    showSection(item->data(Qt::UserRole).toString().toStdString());
    // The first mention is selected, so the reader sees why the page was found.
    const QStringList words = hledat_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only the first word is looked up in the page: for "export csv" that is "export".
    if (!words.isEmpty()) text_->find(words.first());
}
