/*
 * Paints the cells of the catalogue list: background, then an icon or cover, then up to two lines
 * of text and a separating line. setListFont() works out the fonts, metrics and heights once, and
 * sizeHint() and paint() reuse them for each cell. The model turns a view's row and column into a
 * record and a column description, and either may be missing.
 */
#include "mainwindow/ui/CatalogueListDelegate.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>

#include "catalogue/ColumnLayout.h"
#include "catalogue/CoverPictures.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/CellContent.h"
#include "widgets/KindIcons.h"
#include "widgets/ListCellText.h"

namespace {

struct Colours {
    QColor back;
    QColor text;
};

// Selected or current rows take the selection colours; the sort column is only shaded in
// the other rows.
Colours cellColours(bool marked, bool focused, bool sortColumn) {
    if (marked)
        return focused ? Colours{CatalogueListDelegate::kFocusedSelection, Qt::white}
                       : Colours{CatalogueListDelegate::kUnfocusedSelection, Qt::black};
    return {sortColumn ? CatalogueListDelegate::kSortColumn : CatalogueListDelegate::kNormal, Qt::black};
}

}  // namespace

CatalogueListDelegate::CatalogueListDelegate(CatalogueListModel& model, Platform& platform, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), platform_(platform), metrics_(font_), boldMetrics_(font_) {
    // Replaces the metrics made in the initialiser list and sets the heights, which sizeHint() and
    // paint() need.
    setListFont(QFont());
}

// The row height also depends on the preset of the tabs, which is read only here, so a change of
// preset needs another call.
void CatalogueListDelegate::setListFont(const QFont& font) {
    font_ = font;
    boldFont_ = font;
    boldFont_.setBold(true);
    metrics_ = QFontMetrics(font_);
    boldMetrics_ = QFontMetrics(boldFont_);
    // A line is as high as the font draws the sample text, plus one.
    const int textHeight = metrics_.size(0, toQString(rowHeightSample())).height();
    lineHeight_ = textHeight + 1;
    rowHeight_ = listItemHeight(model_.tabs().preset(), textHeight);
}

QSize CatalogueListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const TNSloupec* column = model_.column(index.column());
    // A missing column gets width 0; rows share one height whatever their content.
    return {column ? column->width : 0, rowHeight_};
}

void CatalogueListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The whole row of the current cell counts as marked, even when it is not selected. Without an
    // item view as the widget, only the selection state counts and the focus is taken as absent.
    const bool current = view && view->currentIndex().row() == index.row();
    const bool marked = (option.state & QStyle::State_Selected) || current;
    const bool focused = view && view->hasFocus();
    const TNSloupec* column = model_.column(index.column());
    const int32_t at = model_.recordIndex(index.row());
    const QRect& cell = option.rect;
    // With no column or record behind the cell there is nothing to read, so only the background is
    // filled.
    if (!column || at < 0) {
        painter->fillRect(cell, cellColours(marked, focused, false).back);
        return;
    }
    const Colours colours = cellColours(marked, focused, column->sortedBy);
    painter->fillRect(cell, colours.back);
    TNDatumCas today;
    today.setDate(model_.tabs().document().list.clock().now());
    TNMediaList& list = model_.tabs().document().list;
    const CellContent content = paintedCellContent(*column, list, at, model_.tabs().document().loans, today);
    if (content.picture == CellContent::Picture::KindIcon) {
        const QPixmap& icon = kindIcon(content.kind);
        if (!icon.isNull()) painter->drawPixmap(cell.x() + 2, cell.y() + 3, icon);
    } else if (content.picture == CellContent::Picture::Cover) {
        // Drawn straight from the picture the cover keeps; nothing is copied.
        if (const auto picture = pictures_.listPicture(list.view(at).Obaly()[0], platform_)) {
            // QImage uses these bytes in place, so the picture must live until drawImage()
            // returns. The row length is passed because rows are packed: a width of 50 takes 150
            // bytes, while QImage would otherwise assume rows aligned to four bytes, 152.
            const QImage image(picture->rgb.data(), picture->width, picture->height, picture->width * 3,
                               QImage::Format_RGB888);
            painter->drawImage(cell.x() + 4, cell.y() + 2, image);
        }
    }
    // The overdue colour gives way in marked rows, where the text must suit the selection
    // background.
    painter->setPen(content.overdueDays > 0 && !marked ? kOverdueText : colours.text);
    drawLine(*painter, cell, 2, content.line1, content.bold, column->alignLeft);
    // A text height of 15 gives a line height of 16, so the second line starts 18 below the cell's
    // top. It is never bold.
    drawLine(*painter, cell, lineHeight_ + 2, content.line2, false, column->alignLeft);
    // Drawn last, on the cell's lowest pixel row, so a picture reaching that far does not cover
    // the line between rows.
    painter->setPen(kUnfocusedSelection);
    painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
}

void CatalogueListDelegate::drawLine(QPainter& painter, const QRect& cell, int top, const TNString& text, bool bold,
                                     bool alignLeft) const {
    if (text.empty()) return;
    // The metrics must belong to the font passed, so both are chosen by the same flag.
    drawCellLine(painter, cell, top, toQString(text), bold ? boldFont_ : font_, bold ? boldMetrics_ : metrics_,
                 alignLeft);
}
