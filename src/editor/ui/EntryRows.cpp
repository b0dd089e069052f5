/*
 * Paints list rows as text cells at set positions and builds the header that captions such a list.
 * Each cell names a role, and its text is read from the row's item under that role at every
 * repaint, so changed item data needs no change here. The header is a separate widget with its own
 * widths, which the caller must keep in step with the cells' x values.
 */
#include "editor/ui/EntryRows.h"

#include <QPainter>
#include <QStandardItemModel>

CellRowDelegate::CellRowDelegate(QAbstractItemView& view, int rowHeight, std::vector<RowCell> cells)
    : RowDelegate(view, rowHeight), cells_(std::move(cells)) {}

void CellRowDelegate::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                               const owner_drawn::RowColours& colours) const {
    const QFont regular = painter.font();
    QFont bold = regular;
    bold.setBold(true);
    // The second line starts below the tallest glyphs of the first.
    const int firstLine = QFontMetrics(regular).boundingRect(QStringLiteral("AÁQqp[]{}()0123456789")).height();
    for (const RowCell& cell : cells_) {
        const int y = cell.y == kBelowFirstLine ? firstLine + 3 : cell.y;
        owner_drawn::drawText(painter, row, cell.x + 5, y + 2, index.data(cell.role).toString(),
                              cell.bold ? bold : regular, colours.text);
    }
}

QHeaderView* makeRowHeader(QWidget* parent, const char* name, std::vector<std::pair<const char*, int>> sections) {
    auto* header = new QHeaderView(Qt::Horizontal, parent);
    header->setObjectName(name);
    // It has no rows and serves only to carry the captions. The header is its parent because
    // setModel does not take ownership.
    auto* model = new QStandardItemModel(0, static_cast<int>(sections.size()), header);
    for (int i = 0; i < static_cast<int>(sections.size()); ++i)
        model->setHorizontalHeaderItem(i, new QStandardItem(QString::fromUtf8(sections[static_cast<size_t>(i)].first)));
    header->setModel(model);
    header->setSectionsClickable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths can be set only once the model has given the header its sections; the last one
    // stretches over whatever space is left.
    for (int i = 0; i < static_cast<int>(sections.size()); ++i)
        header->resizeSection(i, sections[static_cast<size_t>(i)].second);
    header->setFixedHeight(header->sizeHint().height());
    return header;
}
