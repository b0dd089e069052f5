/*
 * Turns mouse and key input on the list into selection changes and signals, and leaves the
 * editing, deleting and menu themselves to the receivers. A press settles the selection first,
 * then emits touched(), and only then asks for the menu, so a receiver already sees the new
 * current row.
 */
#include "lending/ui/LoansListView.h"

#include <QKeyEvent>
#include <QMouseEvent>

LoansListView::LoansListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
}

void LoansListView::selectRow(int row) {
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void LoansListView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (!hit.isValid()) {
        // Clearing the selection alone would leave the old row current; setting the null index
        // makes currentIndex().row() give -1 afterwards.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    } else if (event->button() == Qt::LeftButton) {
        QListView::mousePressEvent(event);  // Ctrl and Shift extend the selection as usual
    } else {
        selectRow(hit.row());
    }
    emit touched();
    if (event->button() == Qt::RightButton) emit contextMenuRequested(event->globalPosition().toPoint());
}

void LoansListView::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    emit touched();
}

void LoansListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler is not called: the press that began the double click has already made the
    // row current.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) emit editRequested();
}

void LoansListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Delete:
            emit deleteRequested();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit editRequested();
            break;
        default:
            QListView::keyPressEvent(event);
    }
    // Comes after the request signals too, so directly connected receivers have finished editing
    // or deleting by then.
    emit touched();
}
