#pragma once

#include <QTreeView>
#include <cstdint>
#include <vector>

#include "core/platform/Platform.h"
#include "mainwindow/CatalogueTabs.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/ui/CatalogueListDelegate.h"
#include "mainwindow/ui/CatalogueListModel.h"

// The catalogue list of the main window: the current tab's rows under a header of the
// current preset's visible columns. It remembers each tab's selection and first visible row,
// sorts by a click on a header section and keeps one elastic column filling its width.
class CatalogueListView : public QTreeView {
    Q_OBJECT
public:
    CatalogueListView(CatalogueTabs& tabs, Platform& platform, THledani& worker, QWidget* parent = nullptr);

    // Shows the tab: remembers it, rebuilds its rows when they need it, restores its
    // selection and refreshes what depends on the selection.
    void showTab(int tab);
    // The header of the current preset and the current tab shown again.
    void rebuildHeaderAndList();

    // Selects the record's row and brings it into view; false when the tab does not show it.
    bool showRecord(int32_t recordIndex);

    // The record of the list's current item, or -1.
    int currentRecordIndex() const;
    // The records of the selected items and the current one, in row order.
    std::vector<int32_t> markedRecordIndexes() const;
    // Selected items, and the current item when it is not selected.
    int markedCount() const;
    QString statusText() const;

    CatalogueTabs& tabs() { return tabs_; }
    CatalogueListModel& listModel() { return *model_; }
    CatalogueListDelegate& listDelegate() { return *delegate_; }

signals:
    // Commands and the preview follow the selection.
    void recordSelectionChanged();
    void statusTextChanged(const QString& text);
    void contextMenuRequested(const QPoint& globalPos);
    void rowDoubleClicked(int recordIndex);
    void belowRowsDoubleClicked();
    void deletePressed();
    void enterPressed();
    // The tab now shown, and the list title that goes with it.
    void tabShown(int tab);
    void titleChanged(const QString& title);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void buildHeader();
    void restoreSelection();
    void rememberSelection();
    void selectRow(int row);
    // What a click on the list ends with: remember the selection, refresh the commands,
    // the preview and the status line.
    void listClicked();
    void refreshStatus();
    void sectionClicked(int section);
    void sectionResized();

    CatalogueTabs& tabs_;
    Platform& platform_;
    THledani& worker_;
    CatalogueListModel* model_;
    CatalogueListDelegate* delegate_;
    bool buildingHeader_ = false;
};
