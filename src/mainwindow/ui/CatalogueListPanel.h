#pragma once

#include <QWidget>

#include "core/CharacterOrder.h"
#include "core/TNSetup.h"
#include "core/platform/Platform.h"
#include "document/CatalogueDocument.h"
#include "mainwindow/CatalogueTabs.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/ui/CatalogueListView.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTabBar;

// The list area of the main window: the list title (with its shadow), the tab bar of the four
// tabs, the catalogue list and, while a search runs, its progress bar over the list. It shows
// the search worker's progress and results for as long as it exists.
class CatalogueListPanel : public QWidget {
    Q_OBJECT
public:
    CatalogueListPanel(CatalogueDocument& doc, TNSetup& setup, Platform& platform, const CharacterOrder& order,
                       THledani& worker, QWidget* parent = nullptr);
    ~CatalogueListPanel() override;

    CatalogueTabs& tabs() { return tabs_; }
    CatalogueListView& list() { return *list_; }
    QTabBar& tabBar() { return *tabBar_; }
    QProgressBar& searchProgress() { return *progress_; }
    QString title() const;
    // A widget at the right end of the tab row.
    void addToTabRow(QWidget* widget);

    // "Další záložku" and "Předchozí záložku": round the four tabs.
    void nextTab();
    void previousTab();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeProgress();
    void showSearchProgress(int32_t position, int32_t maximum);
    void searchFinished();

    CatalogueTabs tabs_;
    THledani& worker_;
    QLabel* title_;
    QLabel* titleShadow_;
    QTabBar* tabBar_;
    QHBoxLayout* tabRow_ = nullptr;
    CatalogueListView* list_;
    QProgressBar* progress_;
};
