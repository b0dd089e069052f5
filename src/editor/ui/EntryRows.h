#pragma once

#include <QHeaderView>
#include <QListWidget>
#include <vector>

#include "dialogs/ui/OwnerDrawnRows.h"

// The owner-drawn rows of the editor's characters and chapters: texts in cells, each cell a
// text the row's item holds under its role.
struct RowCell {
    int x;
    int y;  // kBelowFirstLine: under the first line of text
    int role;
    bool bold;
};

inline constexpr int kBelowFirstLine = -1;

class CellRowDelegate : public owner_drawn::RowDelegate {
public:
    CellRowDelegate(QAbstractItemView& view, int rowHeight, std::vector<RowCell> cells);

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                  const owner_drawn::RowColours& colours) const override;

private:
    std::vector<RowCell> cells_;
};

// The fixed, unclickable header over such a list: the captions with their widths (UTF-8).
QHeaderView* makeRowHeader(QWidget* parent, const char* name, std::vector<std::pair<const char*, int>> sections);
