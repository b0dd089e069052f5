#pragma once

#include <QListView>

// The loans overview's list: one row per loan, the catalogue list's mouse rule (a button other
// than the left one first clears the selection; the row under the pointer becomes current
// and selected; a press below the last row leaves none current), Enter and a double click
// edit, Delete deletes.
class LoansListView : public QListView {
    Q_OBJECT
public:
    explicit LoansListView(QWidget* parent = nullptr);

    // Selects only that row and makes it current.
    void selectRow(int row);

signals:
    void editRequested();
    void deleteRequested();
    void contextMenuRequested(const QPoint& globalPos);
    // After every click or key: the page refreshes its commands and status line.
    void touched();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
