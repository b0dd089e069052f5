/*
 * Exercises the page that edits contact groups: renaming, moving, deleting and adding them, then
 * saving or closing. The page works on its own copy of the groups, which reaches the shared
 * contacts and the file only on a successful save. Tests therefore check the widgets inside the
 * steps and the stored groups after the form has closed. Group ids matter beyond this page, since
 * contacts refer to their groups by id and not by position.
 */
#include <gtest/gtest.h>

#include "AddressBookFixture.h"

namespace {

using Names = std::vector<std::string>;

struct GroupsPage : AddressBookFixture {
    bool editGroups(std::function<void(TfrmUnidlg&)> steps) {
        // The steps have to be in place before the form opens, and the window must be active
        // before any focus check can hold.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open("SkupinyKontaktu", 0, 0);
    }
    // Names in stored order, converted from Windows-1250, so that the tests can check order and
    // content in one comparison.
    Names groupNames() const {
        Names names;
        for (const TNSkupinaKontaktu& g : objects->contacts.groups.groups()) names.push_back(cp1250::toUtf8(g.name));
        return names;
    }
};

QListWidget* groupList(const QWidget& page) { return child<QListWidget>(page, "list8Skupiny"); }

TEST_F(GroupsPage, RenamingShowsAsTypedAndSavingWritesTheFile) {
    const bool saved = editGroups([](TfrmUnidlg& page) {
        QListWidget* list = groupList(page);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(focused(), lineEdit(page, "edit8Nazev"));
        list->setCurrentRow(1);
        EXPECT_EQ(lineEdit(page, "edit8Nazev")->text().toStdString(), "Přátelé");
        retype(lineEdit(page, "edit8Nazev"), QString::fromUtf8("Kamarádi"));
        // The list row follows the edit box while typing, before anything is saved.
        EXPECT_EQ(list->item(1)->text().toStdString(), "Kamarádi");
        retype(lineEdit(page, "edit8Popisek"), QString::fromUtf8("ze školy"));
        page.btnUlozitClick();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(groupNames(), (Names{"Rodina", "Kamarádi", "Kolegové", "Zákazníci", "Konkurenti"}));
    EXPECT_EQ(cp1250::toUtf8(contacts().groups[1].description), "ze školy");
    EXPECT_TRUE(std::filesystem::exists(contactsFile()));
    EXPECT_FALSE(contacts().modified);
    // A changed group name must also refresh what was derived from the groups, so the save leaves
    // this flag set.
    EXPECT_TRUE(contacts().groupSelection.rebuildNeeded);
}

TEST_F(GroupsPage, ClosingDropsTheChanges) {
    editGroups([](TfrmUnidlg& page) {
        // Deletes the first group and renames the one selected afterwards, so closing has two
        // kinds of change to drop.
        click(page, "btn8Vymazat");
        retype(lineEdit(page, "edit8Nazev"), QStringLiteral("Jiné"));
        page.btnZavritClick();
    });
    EXPECT_EQ(groupNames(), (Names{"Rodina", "Přátelé", "Kolegové", "Zákazníci", "Konkurenti"}));
    EXPECT_FALSE(std::filesystem::exists(contactsFile()));
}

TEST_F(GroupsPage, MovingFollowsTheSelectionWithinTheEnds) {
    editGroups([](TfrmUnidlg& page) {
        QListWidget* list = groupList(page);
        auto* up = child<QPushButton>(page, "btn8Nahoru");
        auto* down = child<QPushButton>(page, "btn8Dolu");
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
        // Rodina moves from row 0 to row 1 and the selection goes with it, so repeated clicks keep
        // moving the same group. Later Konkurenti goes from row 4 to row 3, changing places with
        // Zákazníci.
        click(page, "btn8Dolu");
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(rowTexts(list), (Names{"Přátelé", "Rodina", "Kolegové", "Zákazníci", "Konkurenti"}));
        list->setCurrentRow(4);
        EXPECT_FALSE(down->isEnabled());
        click(page, "btn8Nahoru");
        EXPECT_EQ(list->currentRow(), 3);
        page.btnUlozitClick();
    });
    EXPECT_EQ(groupNames(), (Names{"Přátelé", "Rodina", "Kolegové", "Konkurenti", "Zákazníci"}));
}

// The contacts of a deleted group come back under the next new group, which takes its id.
TEST_F(GroupsPage, ANewGroupTakesTheIdOfTheDeletedOne) {
    add("Adam Kratochvíl", {1});
    editGroups([this](TfrmUnidlg& page) {
        groupList(page)->setCurrentRow(1);
        click(page, "btn8Vymazat");
        // The selection stays at row 1, which now holds the group that followed the deleted one.
        EXPECT_EQ(groupList(page)->currentRow(), 1);
        EXPECT_EQ(groupList(page)->count(), 4);

        // The box for the new name is still empty, so this click adds nothing and only brings the
        // message.
        click(page, "btn8Pridat");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Nová skupina musí být pojmenována!");

        retype(lineEdit(page, "edit8NovaSkupina"), QString::fromUtf8("Sousedé"));
        click(page, "btn8Pridat");
        EXPECT_EQ(groupList(page)->currentRow(), 4);
        EXPECT_TRUE(lineEdit(page, "edit8NovaSkupina")->text().isEmpty());
        EXPECT_EQ(lineEdit(page, "edit8Nazev")->text().toStdString(), "Sousedé");
        EXPECT_EQ(focused(), lineEdit(page, "edit8Nazev"));
        page.btnUlozitClick();
    });
    ASSERT_EQ(contacts().groups.count(), 5);
    EXPECT_EQ(cp1250::toUtf8(contacts().groups[4].name), "Sousedé");
    // The initial ids are 0 to 4 and deleting the second group freed 1. The new group stands last,
    // at position 4, but takes id 1, so a contact still holding id 1 becomes its member.
    EXPECT_EQ(contacts().groups[4].id, 1);
    EXPECT_EQ(contacts().groups[4].colour, 0xFFFFFFu);

    // The address book lists Adam under it.
    whenDialogShows([](TfrmUnidlg& book) {
        // Item 5 selects the group at position 4, because one entry stands ahead of the groups in
        // this box.
        choose(child<QComboBox>(book, "combo30Skupiny"), 5);
        EXPECT_EQ(rowTexts(child<QListWidget>(book, "list30Kontakty")), (Names{"Adam Kratochvíl"}));
    });
    open("Adresar", -1, -1);
}

TEST_F(GroupsPage, AGroupMustHaveAName) {
    const bool saved = editGroups([this](TfrmUnidlg& page) {
        QLineEdit* name = lineEdit(page, "edit8Nazev");
        retype(name, QString());
        leave(name);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Skupina musí být pojmenována!");
        EXPECT_EQ(focused(), name);
        // Cleared so that the check after the save sees only messages caused by the save, not the
        // one shown on leaving the box.
        platform.messages.clear();
        page.btnUlozitClick();
        EXPECT_TRUE(page.isVisible());
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back().text, "Skupina musí být pojmenována!");
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(cp1250::toUtf8(contacts().groups[0].name), "Rodina");
}

}  // namespace
