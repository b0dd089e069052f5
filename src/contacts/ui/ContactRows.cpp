/*
 * Draws the rows of the contact and group lists and handles ticking in the latter. The delegates
 * take their texts and tick state from model roles, so they hold no row data. A click or key in
 * GroupCheckDelegate changes the check role, the list's itemChanged follows, and GroupCheckList
 * passes it on as ticked() unless filling_ says the list itself is writing. Names and ticks match
 * by position, so fill() must come before setTicks().
 */
#include "contacts/ui/ContactRows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace contact_rows {

namespace {

// Built on the first call and then shared, so no font is created during static initialisation,
// before the application object exists.
const QFont& nameFont() {
    static const QFont font(QStringLiteral("Arial"), 12);
    return font;
}

const QFont& phoneFont() {
    static const QFont font(QStringLiteral("Arial"), 10);
    return font;
}

constexpr int kTickLeft = 2;
constexpr int kTickGap = 3;

// Painting and hit testing both call this, so the clickable area is the box that is drawn. With a
// 17-pixel row and a 13-pixel indicator the side is min(13, 15) = 13 and the box starts 2 pixels
// down; a 20-pixel indicator shrinks to 15 and starts 1 pixel down.
QRect tickBox(const QRect& row, const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int side = std::min(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget), row.height() - 2);
    return {row.left() + kTickLeft, row.top() + (row.height() - side) / 2, side, side};
}

}  // namespace

ContactRowDelegate::ContactRowDelegate(QAbstractItemView& view) : RowDelegate(view, kContactRowHeight) {}

void ContactRowDelegate::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                  const owner_drawn::RowColours& colours) const {
    // The offsets count from the row's corner and depend on kContactRowHeight: the name starts 4
    // pixels down, the phone 25, within 48.
    owner_drawn::drawText(painter, row, 6, 4, index.data(Qt::DisplayRole).toString(), nameFont(), colours.text);
    owner_drawn::drawText(painter, row, 8, 25, index.data(kPhoneRole).toString(), phoneFont(), colours.text);
}

GroupCheckDelegate::GroupCheckDelegate(QAbstractItemView& view) : RowDelegate(view, kGroupRowHeight, false) {}

void GroupCheckDelegate::paintRow(QPainter& painter, const QRect& row, const QModelIndex& index,
                                  const owner_drawn::RowColours& colours) const {
    const auto* widget = qobject_cast<const QWidget*>(parent());
    QStyleOptionViewItem tick;
    tick.rect = tickBox(row, widget);
    tick.state = QStyle::State_Enabled |
                 (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    (widget ? widget->style() : QApplication::style())
        ->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &tick, &painter, widget);
    // QRect::right() is the last pixel inside the box, hence the 1. For a 13-pixel box at offset 2
    // this gives 14 + 1 + 3 = 18.
    const int x = tick.rect.right() - row.left() + 1 + kTickGap;
    owner_drawn::drawText(painter, row, x, 1, index.data(Qt::DisplayRole).toString(), painter.font(), colours.text);
}

// False means the event did not concern the tick, true that it was dealt with. A click on the name
// therefore leaves the tick alone.
bool GroupCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton ||
                !tickBox(option.rect, option.widget).contains(mouse->position().toPoint()))
                return false;
            if (event->type() == QEvent::MouseButtonDblClick) return true;  // the release ticked already
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
            break;
        }
        default:
            return false;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Any state other than checked turns into checked. Writing through the model is what makes the
    // list emit itemChanged, and so ticked().
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

GroupCheckList::GroupCheckList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new GroupCheckDelegate(*this));
    setUniformItemSizes(true);
    // itemChanged also fires for changes made by code, so the flag is needed to single out the
    // user's own.
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!filling_) emit ticked();
    });
}

void GroupCheckList::fill(const std::vector<QString>& names) {
    // Read before clear(), which resets the current row.
    const int current = currentRow();
    filling_ = true;
    clear();
    for (const QString& name : names) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(name, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // If row 4 was current and three names remain, row 2 is chosen; with no current row, -1
    // becomes 0. An empty list is skipped because std::clamp needs a lower bound not above the
    // upper.
    if (count() > 0) setCurrentRow(std::clamp(current, 0, count() - 1));
    filling_ = false;
}

void GroupCheckList::setTicks(const std::vector<bool>& ticks) {
    filling_ = true;
    // Stops at the shorter of the two, so surplus ticks are ignored and rows without one keep
    // their state.
    for (int i = 0; i < count() && static_cast<size_t>(i) < ticks.size(); ++i)
        item(i)->setCheckState(ticks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
}

std::vector<bool> GroupCheckList::ticks() const {
    std::vector<bool> all(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i) all[static_cast<size_t>(i)] = item(i)->checkState() == Qt::Checked;
    return all;
}

void GroupCheckList::tickAll(bool on) {
    // setTicks() silences the signal for each row, so it is emitted once by hand below, even if no
    // tick changed.
    setTicks(std::vector<bool>(static_cast<size_t>(count()), on));
    emit ticked();
}

}  // namespace contact_rows
