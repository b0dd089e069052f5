#pragma once

#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class QListView;
class QAbstractItemView;

// The look the dialogs' owner-drawn lists share (value lists, the editor's sub-lists, the loans
// overview, the address book): fixed row height, white rows with black text, the selected or
// current row blue with white text while the list has the focus and beige with black text
// while it has not, and a beige line along the bottom pixel of every row.
namespace owner_drawn {

inline const QColor kHighlightBeige{239, 235, 215};
inline const QColor kFocusBlue{49, 106, 197};

struct RowColours {
    QColor back;
    QColor text;
};

// The colours of the row `index` as its view shows it now.
RowColours coloursOf(const QStyleOptionViewItem& option, const QModelIndex& index);

// A text at (x, y) within the row, not cut at the row's right edge; `y` is the text's top.
void drawText(QPainter& painter, const QRect& row, int x, int y, const QString& text, const QFont& font,
              const QColor& colour);

// Paints each row of a list of fixed height: fills it in its colours, lets `paintRow` draw the
// content and draws the separator. Leaving or entering the list repaints it, since the colours
// of the selected row follow the focus.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(QAbstractItemView& view, int rowHeight, bool separator = true);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int rowHeight() const { return rowHeight_; }

protected:
    // The row's content; the row is already filled with `colours.back`.
    virtual void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                          const RowColours& colours) const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int rowHeight_;
    bool separator_;
};

// Rows of one plain text, `indent` px from the left and `top` px from the top (the value lists).
class TextRowDelegate : public RowDelegate {
public:
    TextRowDelegate(QAbstractItemView& view, int rowHeight, int indent, int top, bool separator);

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                  const RowColours& colours) const override;

private:
    int indent_;
    int top_;
};

}  // namespace owner_drawn
