/*
 * Runs the loans overview: it lays out the list under a separate header and carries out the
 * commands to edit, delete, sort and resize. An edit, a header click or a column reset marks the
 * views stale and then calls showOverview(), where a deletion ends too. That method rebuilds the
 * view, refreshes the model, sets up the header and selects a row, in this order, because each
 * step reads what the one before has produced. Row numbers hold only until the next rebuild, so
 * loans are passed on by their id.
 */
#include "lending/ui/LoansOverviewPage.h"

#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "catalogue/ColumnHeader.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "lending/LoanOverdue.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/ColumnWidths.h"

namespace {
// More loans than this are sorted with the wait cursor.
constexpr int32_t kBusyLoanCount = 5000;
}  // namespace

LoansOverviewPage::LoansOverviewPage(PageContext& context)
    : DialogPage(context),
      model_(new LoansOverviewModel(context.objects.document.loans, context.objects.clock, this)),
      header_(new QHeaderView(Qt::Horizontal, this)),
      list_(new LoansListView(this)),
      status_(new QLabel(this)),
      edit_(new QPushButton(QString::fromUtf8("Upravit půjčku"), this)),
      delete_(new QPushButton(QString::fromUtf8("Vymazat půjčku"), this)) {
    edit_->setObjectName("btn17UpravitPujcku");
    delete_->setObjectName("btn17VymazatPujcku");
    header_->setObjectName("header17Pujcky");
    list_->setObjectName("list17Pujcky");
    list_->setAccessibleName(QString::fromUtf8("Půjčky"));
    header_->setAccessibleName(QString::fromUtf8("Sloupce půjček"));
    status_->setObjectName("label17Status");

    // A QListView has no header of its own, so a separate QHeaderView shares the list's model.
    header_->setModel(model_);
    header_->setSectionsClickable(true);
    header_->setSectionsMovable(false);
    header_->setHighlightSections(false);
    header_->setStretchLastSection(false);
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    header_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    list_->setModel(model_);
    delegate_ = new LoansOverviewDelegate(*list_, *header_, *model_, context.objects.clock);
    list_->setItemDelegate(delegate_);

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(edit_);
    buttons_->addWidget(delete_);
    // addCommand() inserts before the last item of this layout and relies on that item being the
    // stretch, so nothing may be added after it.
    buttons_->addStretch(1);
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->addWidget(header_);
    box->addWidget(list_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 4);
    column->addLayout(buttons_);
    column->addLayout(box, 1);
    column->addWidget(status_);
    setMinimumSize(760, 420);

    connect(edit_, &QPushButton::clicked, this, &LoansOverviewPage::editLoan);
    connect(delete_, &QPushButton::clicked, this, &LoansOverviewPage::deleteLoans);
    connect(list_, &LoansListView::editRequested, this, &LoansOverviewPage::editLoan);
    connect(list_, &LoansListView::deleteRequested, this, &LoansOverviewPage::deleteLoans);
    connect(list_, &LoansListView::touched, this, &LoansOverviewPage::listClicked);
    // The header does not scroll with the list by itself; taking the scroll value as its offset
    // keeps the captions above their cells.
    connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, header_, &QHeaderView::setOffset);
    connect(header_, &QHeaderView::sectionClicked, this, &LoansOverviewPage::sectionClicked);
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        // buildHeader() resizes sections one by one and raises this signal too. Without the flag,
        // widths of a half-built header would be written back into the columns.
        if (!buildingHeader_) sectionResized();
    });

    auto* rowMenu = new QMenu(this);
    QAction* editItem = rowMenu->addAction(QString::fromUtf8("Upravit půjčku..."), this, &LoansOverviewPage::editLoan);
    QAction* deleteItem =
        rowMenu->addAction(QString::fromUtf8("Vymazat půjčku..."), this, &LoansOverviewPage::deleteLoans);
    // The menu items copy the state of the buttons. A right press emits touched() before it asks
    // for the menu, so the buttons already match the row under the pointer.
    connect(rowMenu, &QMenu::aboutToShow, this, [this, editItem, deleteItem] {
        editItem->setEnabled(edit_->isEnabled());
        deleteItem->setEnabled(delete_->isEnabled());
    });
    connect(list_, &LoansListView::contextMenuRequested, rowMenu, [rowMenu](const QPoint& at) { rowMenu->popup(at); });
    auto* headerMenu = new QMenu(this);
    headerMenu->addAction(QString::fromUtf8("Obnovit výchozí nastavení sloupců"), this,
                          &LoansOverviewPage::restoreDefaultColumns);
    connect(header_, &QWidget::customContextMenuRequested, headerMenu,
            [this, headerMenu](const QPoint& at) { headerMenu->popup(header_->mapToGlobal(at)); });
}

TNMediaPujcky& LoansOverviewPage::loans() const { return context().objects.document.loans; }

// Starts from the default columns on each opening and returns false if they cannot be set up. For
// the due date order the sort flag is first taken from all columns, so that slMaVratitDne becomes
// the one column that sorts.
bool LoansOverviewPage::prepare() {
    TNMediaPujcky& l = loans();
    if (!l.defaultOverviewColumns()) return false;
    if (context().kind == kOverviewSortedByDueDate) {
        for (int32_t i = 0; i < l.overviewColumns.count(); ++i) l.overviewColumns[i].sortedBy = false;
        if (const int32_t due = l.overviewColumns.indexOf("slMaVratitDne"); due >= 0) {
            l.overviewColumns[due].sortedBy = true;
            l.overviewColumns[due].ascending = true;
        }
    }
    // The view may still hold rows in the order of the earlier columns; this makes the next
    // showOverview() build them anew.
    l.markViewsStale();
    return true;
}

void LoansOverviewPage::activate() {
    showOverview();
    list_->setFocus();
}

void LoansOverviewPage::showOverview() {
    ProgramObjects& objects = context().objects;
    TNMediaPujcky& l = loans();
    {
        // The inner block ends the wait cursor as soon as the view is built. With exactly 5000
        // loans the condition is still false; with 5001 it is true.
        const BusyCursor busy(objects.platform, l.count() > kBusyLoanCount);
        l.rebuildView(objects.platform, objects.common.characterOrder());
    }
    // Read before refresh(), which may reset the current index.
    const int current = list_->currentIndex().row();
    model_->refresh();
    buildHeader();
    const int rows = model_->rowCount();
    // The row is restored by its position, not by its loan. With no current row, -1 is clamped to
    // 0; after the last of ten rows is deleted, 9 is clamped to 8.
    if (rows > 0) list_->selectRow(std::clamp(current, 0, rows - 1));
    // selectRow() does not emit touched(), so the buttons and the status line are brought up to
    // date by hand.
    listClicked();
}

void LoansOverviewPage::buildHeader() {
    buildingHeader_ = true;
    // Widths come from other fonts too: a column that cannot show its content widens here.
    widenColumnsToContent(loans().overviewColumns, *header_, list_->font());
    const std::vector<HeaderSection> sections = headerSections(loans().overviewColumns);
    // Stops at the shorter of the two, so a section the header does not have is never addressed.
    for (int i = 0; i < static_cast<int>(sections.size()) && i < header_->count(); ++i) {
        const HeaderSection& s = sections[static_cast<size_t>(i)];
        header_->setSectionResizeMode(i, s.fixedWidth ? QHeaderView::Fixed : QHeaderView::Interactive);
        header_->resizeSection(i, std::max(0, s.width));
    }
    buildingHeader_ = false;
}

// Stores the current row and the scroll position in the loans' view, then sets the buttons from
// them. It runs after clicks and keys as well as after each rebuild, so the commands match the row
// that is current now.
void LoansOverviewPage::listClicked() {
    TNFiltr& view = loans().view;
    view.selectedRow = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    // The list scrolls by whole items, so the scroll bar's value is the number of the first row
    // shown, not a pixel offset.
    view.topRow = list_->verticalScrollBar()->value();
    const bool enabled = model_->rowCount() > 0 && view.validRow(view.selectedRow);
    edit_->setEnabled(enabled);
    delete_->setEnabled(enabled);
    list_->viewport()->update();
    refreshStatus();
}

std::vector<int> LoansOverviewPage::selectedRows() const {
    std::vector<int> rows;
    // The list shows the model's first column only; the header shows them all.
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes())
        if (index.column() == 0) rows.push_back(index.row());
    // Qt gives the selected indexes in no particular order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void LoansOverviewPage::refreshStatus() {
    const ProgramObjects& objects = context().objects;
    const TNMediaPujcky& l = loans();
    // The first number counts the rows of the view and the third all loans, so the two can be
    // compared at a glance.
    const std::string text = "Položek: " + std::to_string(model_->rowCount()) +
                             " | Označených: " + std::to_string(selectedRows().size()) +
                             " | Celkem: " + std::to_string(l.count()) +
                             " | Po termínu: " + std::to_string(overdueLoanCount(l, objects.clock));
    status_->setText(QString::fromUtf8(text));
}

void LoansOverviewPage::editLoan() {
    const TNMediaPujcka* loan = model_->loan(list_->currentIndex().row());
    if (!loan) return;
    // The dialog gets the loan's id, since a row number means nothing outside this view. The
    // pointer is not used after the call, because editing may change the loans.
    context().dialog.UniDialog(cz("Pujcka"), -1, loan->id);
    // Done whatever the outcome of the dialog, as its result is not looked at here; a changed
    // value can move the loan to another row.
    loans().markViewsStale();
    showOverview();
}

// Only the rows the user selected: a row just deselected with Ctrl+click stays current, and
// must not be deleted for good.
void LoansOverviewPage::deleteLoans() {
    ProgramObjects& objects = context().objects;
    // Taken before the question is asked, so the answer applies to the rows that were selected at
    // that moment.
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        objects.platform.showError(cz("Není vybrána žádná položka k označení!"));
        return;
    }
    if (objects.platform.messageBox(cz("Přejete si trvale odstranit vybrané položky?"), cz("Vymazání"),
                                    Platform::Buttons::YesNo, Platform::Icon::Question) != Platform::kYes)
        return;
    {
        const BusyCursor busy(objects.platform);
        TNMediaPujcky& l = loans();
        // The loans are first only marked and then removed in one go. Removing them inside the
        // loop could shift the others, and the remaining row numbers would then lead to the wrong
        // loans. findById() is needed because a row of the view is not an index into the loans.
        for (const int row : rows)
            if (const TNMediaPujcka* loan = model_->loan(row)) l[l.findById(loan->id)].removalMark = true;
        l.removeMarked();
        objects.document.list.markChanged(true, true);
    }
    showOverview();
}

void LoansOverviewPage::sectionClicked(int section) {
    // When clickSection() returns false the order stays as it is, and the rebuild is spared.
    if (!clickSection(loans().overviewColumns, section)) return;
    loans().markViewsStale();
    showOverview();
}

// Reads the widths of all sections in header order, not just of the one dragged, because
// takeWidths() is given the whole row of widths.
void LoansOverviewPage::sectionResized() {
    std::vector<int32_t> widths;
    for (int i = 0; i < header_->count(); ++i) widths.push_back(header_->sectionSize(i));
    takeWidths(loans().overviewColumns, widths);
    // The cells are painted from the header's geometry, and the list does not notice by itself
    // that it has changed.
    list_->viewport()->update();
}

// Replaces the user's widths and sort order with the defaults. The model and the header take up
// the new columns only in showOverview(), so that call has to come last.
void LoansOverviewPage::restoreDefaultColumns() {
    loans().defaultOverviewColumns();
    loans().markViewsStale();
    context().objects.document.list.markChanged(false, true);
    showOverview();
}
