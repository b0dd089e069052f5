/*
 * Paints list rows without the style's own item drawing: the delegate derives two colours from
 * selection, current index and focus, fills the row, hands it to the subclass for its content and
 * draws the separator last. It also filters its view's events, because a focus change alters the
 * row colours without any change in the model.
 */
#include "dialogs/ui/OwnerDrawnRows.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>

namespace owner_drawn {

RowColours coloursOf(const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Without an item view as the option's widget, only the selected state can mark a row, and
    // focus counts as absent, which gives beige.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool current = view && view->currentIndex() == index;
    const bool marked = (option.state & QStyle::State_Selected) || current;
    if (!marked) return {Qt::white, Qt::black};
    const bool focused = view && view->hasFocus();
    return focused ? RowColours{kFocusBlue, Qt::white} : RowColours{kHighlightBeige, Qt::black};
}

void drawText(QPainter& painter, const QRect& row, int x, int y, const QString& text, const QFont& font,
              const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    // QPainter expects the baseline here, so the ascent is added to the top: y = 3 with an ascent
    // of 12 draws at 15 px below the row's top.
    painter.drawText(row.left() + x, row.top() + y + metrics.ascent(), text);
}

RowDelegate::RowDelegate(QAbstractItemView& view, int rowHeight, bool separator)
    : QStyledItemDelegate(&view), rowHeight_(rowHeight), separator_(separator) {
    view.installEventFilter(this);
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const RowColours colours = coloursOf(option, index);
    const QRect row = option.rect;
    painter->save();
    // Text is drawn without a width limit; the clip keeps a long one inside its row.
    painter->setClipRect(row);
    painter->fillRect(row, colours.back);
    paintRow(*painter, row, index, colours);
    if (separator_) {
        painter->setPen(kHighlightBeige);
        painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    }
    painter->restore();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
}

// The view is no editor: the base class would take its Tab and Esc for closing one.
bool RowDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (!view) return QStyledItemDelegate::eventFilter(watched, event);
    // The rows are drawn on the viewport, so that is what gets repainted. The event itself still
    // reaches the view.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) view->viewport()->update();
    return false;
}

TextRowDelegate::TextRowDelegate(QAbstractItemView& view, int rowHeight, int indent, int top, bool separator)
    : RowDelegate(view, rowHeight, separator), indent_(indent), top_(top) {}

void TextRowDelegate::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                               const RowColours& colours) const {
    drawText(painter, row, indent_, top_, index.data(Qt::DisplayRole).toString(), painter.font(), colours.text);
}

}  // namespace owner_drawn
