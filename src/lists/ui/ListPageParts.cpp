/*
 * Builds the widgets and layout common to list pages and sets their move buttons.
 */
#include "lists/ui/ListPageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace list_parts {

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* result = new QPushButton(QString::fromUtf8(caption), parent);
    result->setObjectName(name);
    // Keeps Enter in a dialog's text field from pressing one of these buttons.
    result->setAutoDefault(false);
    return result;
}

void layOut(QWidget* page, const QString& header, QAbstractItemView* list, QLayout* controls) {
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* caption = new QLabel(header, page);
    caption->setBuddy(list);
    left->addWidget(caption);
    left->addWidget(list);
    list->setMinimumSize(230, 300);

    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    row->addLayout(left, 1);
    row->addLayout(controls);
    // Must come after the layouts are filled, since the size hint depends on them; a hint of 480
    // by 400 becomes 520 by 400.
    page->setFixedSize(page->sizeHint().expandedTo({520, 0}));
}

void enableMoves(QPushButton& up, QPushButton& down, int row, int count) {
    // A row of -1, meaning no selection, turns both buttons off.
    const bool movable = count >= 2 && row >= 0 && row < count;
    up.setEnabled(movable && row > 0);
    down.setEnabled(movable && row < count - 1);
}

}  // namespace list_parts
