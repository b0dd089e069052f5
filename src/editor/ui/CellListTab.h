#pragma once

#include <QListWidget>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "editor/ui/EntryRows.h"

// How a tab that edits a list of entries shown in cells (the cast, the chapters) looks: the
// rows under their header, each cell a text of the row's item (UTF-8 texts).
struct CellListLook {
    const char* headerName;
    std::vector<std::pair<const char*, int>> columns;  // caption and width of each header section
    const char* listName;
    const char* accessibleName;
    int rowHeight;
    std::vector<RowCell> cells;
    const char* editHeading;
    bool fieldsTakeTheRoom;  // the fields stretch, pushing the options down
};

// The tab's parts: the rows on the left; on the right the selected entry's fields under the
// edit heading, then " Další možnosti:" with the options the caller adds to `right`.
struct CellListTab {
    QWidget* page;
    QListWidget* rows;
    QWidget* fields;
    QVBoxLayout* right;
};

CellListTab makeCellListTab(const CellListLook& look);
