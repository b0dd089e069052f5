/*
 * Lays out the title strip, the tab row and the list, and keeps them in step through signals. The
 * list leads: a click on the tab bar calls its showTab, which reports back the tab and title to
 * display. Search callbacks drive the progress bar and end by switching to the search tab. The
 * callbacks hold a pointer to the panel, so they are installed last in the constructor and removed
 * in the destructor.
 */
#include "mainwindow/ui/CatalogueListPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/platform/qt/QtText.h"

namespace {

// The progress bar keeps this far from the list area's left, top and right edges.
constexpr int kProgressMargin = 20;
constexpr int kProgressHeight = 18;

QLabel* titleLabel(QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

CatalogueListPanel::CatalogueListPanel(CatalogueDocument& doc, TNSetup& setup, Platform& platform,
                                       const CharacterOrder& order, THledani& worker, QWidget* parent)
    : QWidget(parent),
      tabs_(doc, setup, platform, order),
      worker_(worker),
      title_(nullptr),
      titleShadow_(nullptr),
      tabBar_(new QTabBar(this)),
      list_(new CatalogueListView(tabs_, platform, worker, this)),
      progress_(new QProgressBar(this)) {
    // The title and its shadow one pixel lower right, in a strip of their own.
    auto* titleStrip = new QWidget(this);
    // The shadow is created before the title because later siblings are stacked on top; the other
    // order would draw the grey text over the dark one.
    titleShadow_ = titleLabel(titleStrip, QColor(0xC0, 0xC0, 0xC0));
    title_ = titleLabel(titleStrip, QColor(0x30, 0x30, 0x30));
    title_->setObjectName("label2Nadpis");
    titleShadow_->setObjectName("label2NadpisStin");
    // No layout manages the two labels, so the strip needs a height of its own. With the shadow 3
    // pixels down, the extra 6 leave 3 pixels below it.
    titleStrip->setFixedHeight(title_->sizeHint().height() + 6);
    title_->move(6, 2);
    titleShadow_->move(7, 3);

    tabBar_->setObjectName("tabset2Zalozky");
    for (int32_t tab = 0; tab < TNMediaList::kTabCount; ++tab) tabBar_->addTab(toQString(tabCaption(tab)));
    list_->setObjectName("list2Seznam");
    list_->setAccessibleName(QString::fromUtf8("Seznam záznamů"));
    progress_->setObjectName("progresHledani");
    progress_->setTextVisible(false);
    progress_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabRow_ = new QHBoxLayout;
    tabRow_->setContentsMargins(0, 0, 6, 0);
    tabRow_->addWidget(tabBar_);
    tabRow_->addStretch(1);
    layout->addWidget(titleStrip);
    layout->addLayout(tabRow_);
    layout->addWidget(list_, 1);

    // Connected after the tabs are added: the first addTab makes that tab current and emits
    // currentChanged, which would start showTab during construction.
    connect(tabBar_, &QTabBar::currentChanged, list_, &CatalogueListView::showTab);
    // Tab changes made elsewhere, such as by nextTab, reach the bar here. Without the blocker,
    // moving the bar would emit currentChanged and run a second showTab inside the first.
    connect(list_, &CatalogueListView::tabShown, this, [this](int tab) {
        const QSignalBlocker quiet(tabBar_);  // only shows the tab that is already shown
        tabBar_->setCurrentIndex(tab);
    });
    connect(list_, &CatalogueListView::titleChanged, this, [this](const QString& text) {
        for (QLabel* label : {title_, titleShadow_}) {
            label->setText(text);
            // Outside a layout a label keeps its old size, and a longer title would be cut off.
            label->adjustSize();
        }
    });
    worker_.setCallbacks({[this](int32_t position, int32_t maximum) { showSearchProgress(position, maximum); },
                          [this] { searchFinished(); }});
}

// The worker is only referenced here and may outlive the panel, so it must not keep callbacks that
// point to it.
CatalogueListPanel::~CatalogueListPanel() { worker_.setCallbacks({}); }

void CatalogueListPanel::addToTabRow(QWidget* widget) { tabRow_->addWidget(widget, 0, Qt::AlignVCenter); }

QString CatalogueListPanel::title() const { return title_->text(); }

void CatalogueListPanel::nextTab() { list_->showTab((tabs_.current() + 1) % TNMediaList::kTabCount); }

void CatalogueListPanel::previousTab() {
    // Adding the tab count keeps the left side from going negative: with four tabs, tab 0 gives (0
    // + 4 - 1) % 4 = 3, the last one.
    list_->showTab((tabs_.current() + TNMediaList::kTabCount - 1) % TNMediaList::kTabCount);
}

void CatalogueListPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeProgress();
}

void CatalogueListPanel::placeProgress() {
    // The bar is in no layout, so each resize has to place it again. A panel 400 pixels wide gives
    // it 360.
    progress_->setGeometry(kProgressMargin, kProgressMargin, width() - 2 * kProgressMargin, kProgressHeight);
}

void CatalogueListPanel::showSearchProgress(int32_t position, int32_t maximum) {
    // Position 0 opens a search: the maximum is taken and the bar shown then. Later calls move the
    // value only, so a search has to report 0 first.
    if (position == 0) {
        progress_->setRange(0, maximum);
        placeProgress();
        progress_->show();
        progress_->raise();
    }
    progress_->setValue(position);
}

void CatalogueListPanel::searchFinished() {
    progress_->hide();
    list_->showTab(TNMediaList::TabHledani);
    list_->setFocus(Qt::OtherFocusReason);
}
