#pragma once

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/ui/DialogPage.h"

class TNSloupce;

// "Sloupce": which columns of the current preset the main list shows, and in which order.
// It edits the catalogue's working set; saving puts it in place of the preset's set.
class ColumnChooserPage : public DialogPage {
public:
    explicit ColumnChooserPage(PageContext& context);

    bool prepare() override;
    void activate() override;
    bool save() override;

private:
    TNSloupce& preset() const;
    TNSloupce& working() const;
    void fill(int row);
    void clickStep();
    void itemChecked();
    void moveColumn(int step);

    bool prepared_ = false;
    bool filling_ = false;
    QListWidget* list_;
    QPlainTextEdit* hint_;
    QPushButton* up_;
    QPushButton* down_;
};
