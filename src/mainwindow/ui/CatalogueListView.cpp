/*
 * Shows the current tab and turns mouse, keyboard and header input into changes of its view or
 * preset and into signals. Most changes of content pass through showTab, which rebuilds the rows,
 * refreshes the model, builds the header and restores the selection, in that order. The selected
 * and top rows are kept in the tab's TNFiltr, which handlers update before they announce a new
 * selection. Column widths live in the preset: buildHeader copies them to the header, and
 * sectionResized copies the user's changes back.
 */
#include "mainwindow/ui/CatalogueListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "catalogue/ColumnHeader.h"
#include "catalogue/ColumnLayout.h"
#include "core/platform/qt/QtText.h"
#include "widgets/ColumnWidths.h"

namespace {
// Replacing more items than this shows the wait cursor.
constexpr int kBusyItemCount = 10000;
}  // namespace

CatalogueListView::CatalogueListView(CatalogueTabs& tabs, Platform& platform, THledani& worker, QWidget* parent)
    : QTreeView(parent),
      tabs_(tabs),
      platform_(platform),
      worker_(worker),
      model_(new CatalogueListModel(tabs, this)),
      delegate_(new CatalogueListDelegate(*model_, platform, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and uses its height for the rest, so the delegate has to give rows
    // the same height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a row number, which is what topRow saves and
    // restores.
    setVerticalScrollMode(ScrollPerItem);
    // Qt's own sorting stays off; a header click goes to sectionClicked, and the tabs sort their
    // rows.
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    // Fixed narrow sections such as "Náhled" must show their whole caption.
    QFont headerFont = header()->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() - 1);
    header()->setFont(headerFont);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setHighlightSections(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CatalogueListView::sectionClicked);
    // Resizing sections in buildHeader emits this signal too. Without the flag, half-built widths
    // would be stored in the preset and the catalogue marked as changed.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (!buildingHeader_) sectionResized();
    });
}

void CatalogueListView::showTab(int tab) {
    tabs_.makeCurrent(tab);
    // The tab is read back from tabs_ rather than taken from the argument, so listeners get the
    // one that really became current.
    emit tabShown(tabs_.current());
    emit titleChanged(toQString(tabs_.title()));
    {
        // The hold covers the rebuild alone and ends with this block, before the slower work on
        // the view.
        const auto hold = worker_.holdRecords();
        tabs_.rebuild();
    }
    delegate_->setListFont(font());
    {
        const int rows = tabs_.view().count();
        // The new count decides: going from 200 rows to 12000 shows the cursor, going from 12000
        // to 200 does not.
        const BusyCursor busy(platform_, rows != model_->rowCount() && rows > kBusyItemCount);
        model_->refresh();
    }
    buildHeader();
    doItemsLayout();  // the row height may have changed, and the selection needs the layout
    restoreSelection();
    // Ends like a click, so the restored state is remembered: a tab that had no selected row but
    // has rows now stores row 0.
    listClicked();
}

void CatalogueListView::rebuildHeaderAndList() { showTab(tabs_.current()); }

void CatalogueListView::buildHeader() {
    // Stays set until the last section is resized, so that sectionResized ignores the sizes set
    // here.
    buildingHeader_ = true;
    // Widths come from other fonts too: a column that cannot show its content widens here.
    if (widenColumnsToContent(tabs_.preset(), *header(), font()) && isVisible())
        fitToWidth(tabs_.preset(), contentsRect().width());
    const std::vector<HeaderSection> sections = headerSections(tabs_.preset());
    QHeaderView* h = header();
    for (int i = 0; i < static_cast<int>(sections.size()) && i < h->count(); ++i) {
        const HeaderSection& s = sections[static_cast<size_t>(i)];
        h->setSectionResizeMode(i, s.fixedWidth ? QHeaderView::Fixed : QHeaderView::Interactive);
        // Section i takes the width of the i-th visible column, and a negative width becomes 0.
        h->resizeSection(i, std::max(0, s.width));
    }
    buildingHeader_ = false;
}

void CatalogueListView::restoreSelection() {
    const TNFiltr& v = tabs_.view();
    const int count = model_->rowCount();
    selectionModel()->clearSelection();
    // Three cases: -1 means no row is remembered and the first one is selected, a row below the
    // count is selected again, and a row past the end selects nothing. With 10 rows, a remembered
    // row 12 is the last case.
    if (v.selectedRow < 0) {
        if (count > 0) selectRow(0);
        scrollToTop();
    } else if (v.selectedRow < count) {
        const int top = v.topRow;
        selectRow(v.selectedRow);
        // Making a row current may scroll it into view, so the saved top row is set afterwards; in
        // the other order the list could jump.
        verticalScrollBar()->setValue(top);
    } else {
        // The remembered row is gone: nothing selected, the end of the list in view.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        scrollToBottom();
    }
}

void CatalogueListView::selectRow(int row) {
    selectionModel()->setCurrentIndex(model_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool CatalogueListView::showRecord(int32_t recordIndex) {
    // Goes through the rows one by one, since a record's row depends on the tab's filter and
    // sorting.
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (tabs_.recordIndexOfRow(row) != recordIndex) continue;
        selectRow(row);
        scrollTo(model_->index(row, 0));
        listClicked();
        return true;
    }
    return false;
}

void CatalogueListView::rememberSelection() {
    TNFiltr& v = tabs_.view();
    // With no current item row() is -1, the value restoreSelection reads as nothing remembered.
    v.selectedRow = currentIndex().row();
    v.topRow = verticalScrollBar()->value();
}

void CatalogueListView::listClicked() {
    // Stored first, so that slots reached by the signal find the tab's view already up to date.
    rememberSelection();
    emit recordSelectionChanged();
    refreshStatus();
}

void CatalogueListView::refreshStatus() { emit statusTextChanged(statusText()); }

int CatalogueListView::currentRecordIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? tabs_.recordIndexOfRow(current.row()) : -1;
}

std::vector<int32_t> CatalogueListView::markedRecordIndexes() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // The current row may be selected as well, so duplicates are removed after sorting: selected
    // rows 7 and 3 with current row 3 give 3, 7. Rows without a record are dropped below.
    if (currentIndex().isValid()) rows.push_back(currentIndex().row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<int32_t> records;
    for (const int row : rows)
        if (const int32_t index = tabs_.recordIndexOfRow(row); index >= 0) records.push_back(index);
    return records;
}

int CatalogueListView::markedCount() const {
    const QModelIndex current = currentIndex();
    // A Ctrl click can deselect a row and leave it current. Three selected rows and such a current
    // row count as 4.
    const bool currentUnselected = current.isValid() && !selectionModel()->isRowSelected(current.row(), {});
    return static_cast<int>(selectionModel()->selectedRows().size()) + (currentUnselected ? 1 : 0);
}

QString CatalogueListView::statusText() const { return toQString(tabs_.statusLine(markedCount())); }

void CatalogueListView::sectionClicked(int section) {
    if (!clickSection(tabs_.preset(), section)) return;
    // Marked before the list is shown again, because the rebuild inside showTab is where the new
    // order takes effect.
    tabs_.markForResort();
    rebuildHeaderAndList();
}

void CatalogueListView::sectionResized() {
    std::vector<int32_t> widths;
    // Widths are read for all sections, not just the dragged one, and passed on in the header's
    // order.
    for (int i = 0; i < header()->count(); ++i) widths.push_back(header()->sectionSize(i));
    takeWidths(tabs_.preset(), widths);
    tabs_.document().list.markChanged(false, true);
    viewport()->update();
}

void CatalogueListView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    TNSloupce& set = tabs_.preset();
    // fitToWidth changes the preset in place, so a copy is needed to tell whether anything moved;
    // if not, the header is left alone.
    const TNSloupce before = set;
    if (!fitToWidth(set, contentsRect().width()) || set == before) return;
    // Fitting the columns to the list's first size changes nothing the user did: a catalogue
    // written elsewhere opens unmodified. Fitting them to a window the user resized is a change.
    if (event->oldSize().isValid()) tabs_.document().list.markChanged(false, true);
    buildHeader();
    viewport()->update();
}

void CatalogueListView::mousePressEvent(QMouseEvent* event) {
    TNFiltr& v = tabs_.view();
    if (model_->rowCount() == 0) {
        v.selectedRow = v.topRow = -1;
        // noRowHit tells the release that follows that no row was pressed, so it refreshes the
        // status line without announcing a selection.
        v.noRowHit = true;
        refreshStatus();
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    setFocus(Qt::MouseFocusReason);
    if (!hit.isValid()) {
        // Below the last row: nothing stays selected.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        v.selectedRow = v.topRow = -1;
        v.noRowHit = true;
        emit recordSelectionChanged();
        refreshStatus();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        QTreeView::mousePressEvent(event);  // Ctrl and Shift extend the selection as usual
    } else {
        // Another button selects just the row under the pointer, so a larger selection shrinks to
        // that row before the context menu opens.
        selectRow(hit.row());
    }
    rememberSelection();
    v.noRowHit = false;
    // A right press announces the selection at once, so that commands are up to date when the menu
    // is requested. A left press leaves this to the release.
    if (event->button() == Qt::RightButton) {
        emit recordSelectionChanged();
        refreshStatus();
        emit contextMenuRequested(event->globalPosition().toPoint());
    }
}

void CatalogueListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !tabs_.view().noRowHit) {
        listClicked();
    } else {
        refreshStatus();
    }
}

void CatalogueListView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex hit = indexAt(event->position().toPoint());
    // The base class is not called, so Qt's own double-click handling does not run.
    if (event->button() != Qt::LeftButton) return;
    if (!hit.isValid()) {
        emit belowRowsDoubleClicked();
        return;
    }
    if (const int record = tabs_.recordIndexOfRow(hit.row()); record >= 0) emit rowDoubleClicked(record);
}

void CatalogueListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Delete:
            // Returns without the base class, so Qt does not handle the key as well; the same
            // holds for Return and Enter.
            emit deletePressed();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterPressed();
            return;
        default:
            // The base class moves the current row first; listClicked then remembers and announces
            // where it ended up.
            QTreeView::keyPressEvent(event);
            listClicked();
    }
}

void CatalogueListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    viewport()->update();  // the selection changes colour with the focus
}

void CatalogueListView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}
