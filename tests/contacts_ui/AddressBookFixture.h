/*
 * Prepares the ground for tests that drive the address book through its dialogs. The constructor
 * registers the pages with the dialog host and points the contacts setting at a file in the test's
 * folder; the tests then fill the contacts, open a page and act on its widgets with the helpers at
 * the end.
 */
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "contacts/ContactsFileContext.h"
#include "contacts/ui/AddressBookPages.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "dialogs_ui/DialogFixture.h"
#include "editor_ui/EditorFixture.h"

// The address book's pages opened through the dialog host, over contacts the test makes and a
// contacts file in the test's folder.
struct AddressBookFixture : DialogFixture {
    AddressBookFixture() {
        registerAddressBookPages(host.pages());
        // The path is only stored; nothing creates the file here, so a test can tell from its
        // existence whether a save took place.
        objects->setup.setText(contactsSetting::kFile, fromPath(contactsFile()).value(), setupType::Text);
    }

    TNKontakty& contacts() { return objects->contacts; }
    std::filesystem::path contactsFile() const { return folder / "kontakty.dat"; }

    // Default groups: 0 Rodina, 1 Přátelé, 2 Kolegové, 3 Zákazníci, 4 Konkurenti.
    int32_t add(const char* name, std::vector<int32_t> groups = {}, const char* phone = "") {
        const int32_t at = contacts().add(cz(name));
        contacts()[at].groupIds = std::move(groups);
        contacts()[at].phone1 = cz(phone);
        // Answers the id, not the position, because the position is lost at the next sort.
        return contacts()[at].id;
    }
    // The usual little address book, in name order.
    void addFamilyAndFriends() {
        // The contacts end up at positions 0 to 3 in this order. Bára belongs to no group, which
        // the tests of the group filter depend on.
        add("Adam Kratochvíl", {0}, "603 111 222");
        add("Bára Šimková", {}, "777 123 456");
        add("Cyril Dvořák", {1, 3}, "602 555 010");
        add("Dana Procházková", {0, 2}, "731 000 999");
        contacts().sort();
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages) texts.push_back(m.text);
        return texts;
    }
};

inline std::vector<std::string> rowTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

inline void clickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton) {
    // An item view receives its mouse events in the viewport, and visualItemRect() is given in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}
