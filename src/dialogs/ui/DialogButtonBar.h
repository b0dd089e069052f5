#pragma once

#include <QPushButton>
#include <QWidget>

#include "dialogs/DialogPageTable.h"

// The bar "pBottom" along the bottom of a dialog: the close button at the right edge, the save
// button just left of it.
class DialogButtonBar : public QWidget {
public:
    explicit DialogButtonBar(QWidget* parent);

    void apply(const ButtonLook& save, const ButtonLook& close);
    QPushButton* saveButton() const { return save_; }
    QPushButton* closeButton() const { return close_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeButtons();

    QPushButton* save_;
    QPushButton* close_;
};
