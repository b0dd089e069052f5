#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "contacts/TNSkupinyKontaktu.h"
#include "dialogs/ui/DialogPage.h"

// "SkupinyKontaktu": edits a working copy of the contact groups; saving puts it back and saves
// the contacts file at once, closing drops it.
class ContactGroupsPage : public DialogPage {
public:
    explicit ContactGroupsPage(PageContext& context);

    bool prepare() override;
    void activate() override;
    bool save() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TNSkupinyKontaktu& working();
    // The names into the list, the row selected (clamped) and its values into the boxes.
    void VypisSkupiny(int row);
    void showSelected();
    void nameEdited(const QString& text);
    void descriptionEdited(const QString& text);
    void addGroup();
    void moveSelected(int by);
    void deleteGroup();
    bool refuseEmptyName();

    QListWidget* list_;
    QLineEdit* name_;
    QLineEdit* description_;
    QLineEdit* newName_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* delete_;
};
