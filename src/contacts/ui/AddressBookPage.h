#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "contacts/TNIndexyKontaktu.h"
#include "contacts/ui/ContactRows.h"
#include "dialogs/ui/DialogPage.h"
#include "dialogs/ui/ShadowedLabel.h"

// "Adresar": the contacts under a group filter, with adding, editing and deleting. OK makes
// the selected contact the contacts' chosen one for the page that opened the address book.
class AddressBookPage : public DialogPage {
public:
    explicit AddressBookPage(PageContext& context);
    ~AddressBookPage() override;

    bool prepare() override;
    void activate() override;
    bool save() override;

    QListWidget* contactList() const { return list_; }
    QMenu* contactsMenu() const { return menu_; }
    QMenu* contactPopup() const { return popup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeGroupColumn();
    QWidget* makeContactColumn();
    void makeMenus();

    // Fills combo, check list and contacts from the contacts and the group selection.
    void VypisKontakty();
    // After the ticks changed: reads them into the selection and lists the contacts again.
    void checkListChanged();
    void comboChosen(int item);
    void showCombo();
    void listContacts();
    void selectRow(int row);
    void showSelection();

    void newContact();
    void editContact();
    void deleteContact();

    QComboBox* combo_ = nullptr;
    QLabel* groupsHeader_ = nullptr;
    contact_rows::GroupCheckList* groups_ = nullptr;
    std::unique_ptr<ShadowedLabel> heading_;
    QListWidget* list_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* choose_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    TNIndexyKontaktu shown_;
};
