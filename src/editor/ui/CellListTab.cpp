/*
 * Builds the frame shared by tabs that edit a list: header and rows at a fixed width on the left,
 * the edit heading, an empty box for the fields and the options heading on the right, whose layout
 * is returned for the caller to extend.
 */
#include "editor/ui/CellListTab.h"

#include <QHBoxLayout>

#include "editor/ui/SubListParts.h"

CellListTab makeCellListTab(const CellListLook& look) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(makeRowHeader(page, look.headerName, look.columns));
    QListWidget* rows = makeEntryList(page, look.listName);
    rows->setAccessibleName(QString::fromUtf8(look.accessibleName));
    rows->setItemDelegate(new CellRowDelegate(*rows, look.rowHeight, look.cells));
    int width = 0;
    for (const auto& column : look.columns) width += column.second;
    // The header sections plus the frame on both sides: for the cast 140 + 140 + 20 = 300 and two
    // frame widths.
    rows->setFixedWidth(width + 2 * rows->frameWidth());
    left->addWidget(rows, 1);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(makeHeading(page, look.editHeading));
    auto* fields = new QWidget(page);
    right->addWidget(fields, look.fieldsTakeTheRoom ? 1 : 0);
    right->addSpacing(10);
    right->addWidget(makeHeading(page, " Další možnosti:"));
    row->addLayout(right, 1);
    return {page, rows, fields, right};
}
