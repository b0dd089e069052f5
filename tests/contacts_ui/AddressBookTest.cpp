/*
 * Drives the address book dialog with real clicks and keys over four known contacts. Each test
 * hands its steps to a helper that runs them once the dialog is showing and answers whether it
 * closed with OK. Inside, the group combo and the group check list act on one shared filter, which
 * decides the rows of the contact list; the chosen row then decides what the buttons do. The
 * recurring concern is that rows of a filtered list are not positions in the address book.
 */
#include <gtest/gtest.h>

#include <QMenuBar>

#include "AddressBookFixture.h"
#include "contacts/ui/ContactRows.h"
#include "dialogs/ui/OwnerDrawnRows.h"

namespace {

using Names = std::vector<std::string>;

struct AddressBook : AddressBookFixture {
    AddressBook() { addFamilyAndFriends(); }

    // Opens "Adresar" as the loan page does and answers whether it closed with OK.
    bool openBook(std::function<void(TfrmUnidlg&)> steps) {
        // The steps are handed over before open(), which returns only after the dialog has closed.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            // Keyboard focus belongs to the active window, so the checks of focus and keys would
            // be unreliable before this.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open("Adresar", -1, -1);
    }
};

QListWidget* contactList(const QWidget& page) { return child<QListWidget>(page, "list30Kontakty"); }
QListWidget* groupList(const QWidget& page) { return child<QListWidget>(page, "chlist30Skupiny"); }
QComboBox* groupCombo(const QWidget& page) { return child<QComboBox>(page, "combo30Skupiny"); }

// The rows the list paints as chosen.
std::vector<int> paintedRows(QListWidget* list) {
    // Asks the row painter for its background colour instead of trusting the selection alone, so a
    // row that is selected but drawn as plain, or the reverse, is found out.
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        const QModelIndex index = list->model()->index(row, 0);
        // The view normally adds this state while painting. Here the option is made by hand, so it
        // has to be copied from the selection model.
        if (list->selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        if (owner_drawn::coloursOf(option, index).back != Qt::white) rows.push_back(row);
    }
    return rows;
}

TEST_F(AddressBook, OpensWithEveryGroupAndNoContactChosen) {
    // A choice left over from earlier use. It must be gone once the dialog has been opened and
    // closed without OK.
    contacts().selectedContact = 2;
    const bool ok = openBook([](TfrmUnidlg& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Adresář kontaktů");
        EXPECT_TRUE(dialog.banner()->isHidden());
        EXPECT_EQ(groupCombo(dialog)->currentText().toStdString(), "Všechny skupiny");
        // One entry for all groups, the five groups, and the entries "Nezařazené" and "Vybrané
        // skupiny": 1 + 5 + 2 = 8.
        EXPECT_EQ(groupCombo(dialog)->count(), 8);
        EXPECT_EQ(checkedRows(groupList(dialog)), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(groupList(dialog)->item(5)->text().toStdString(), "Nezařazené");
        // Six rows are ticked but the label says 5, because the row for contacts without a group
        // is not counted as a group.
        EXPECT_EQ(text(dialog, "label30Skupiny").toStdString(), " Zobrazené skupiny (5):");
        // The first number is the contacts listed, the second all contacts in the book; the two
        // differ once a filter is on.
        EXPECT_EQ(text(dialog, "label30Kontakty").toStdString(), "Kontakty (4 / 4)");
        EXPECT_EQ(text(dialog, "label30KontaktyStin").toStdString(), "Kontakty (4 / 4)");
        EXPECT_EQ(rowTexts(contactList(dialog)),
                  (Names{"Adam Kratochvíl", "Bára Šimková", "Cyril Dvořák", "Dana Procházková"}));
        EXPECT_EQ(contactList(dialog)->item(0)->data(contact_rows::kPhoneRole).toString().toStdString(), "603 111 222");
        EXPECT_TRUE(contactList(dialog)->selectedItems().isEmpty());
        EXPECT_EQ(paintedRows(contactList(dialog)), std::vector<int>{});
        EXPECT_FALSE(dialog.btnUlozit()->isEnabled());
        EXPECT_EQ(dialog.btnUlozit()->text().toStdString(), "OK");
        EXPECT_FALSE(child<QPushButton>(dialog, "btn30Upravit")->isEnabled());
        EXPECT_EQ(focused(), contactList(dialog));
        const QList<QAction*> menus = dialog.menu()->actions();
        // An ASSERT, since the next line reads the third menu and must not run on a shorter list.
        ASSERT_EQ(menus.size(), 4);
        EXPECT_EQ(menus[2]->text().toStdString(), "&Kontakty");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(contacts().selectedContact, -1);
}

TEST_F(AddressBook, AGroupChosenInTheComboListsOnlyItsMembers) {
    openBook([](TfrmUnidlg& dialog) {
        // Combo rows are one ahead of the group ids because the first entry stands for all groups.
        // The check list has no such entry, so its row 0 is the same group.
        choose(groupCombo(dialog), 1);  // "Rodina", id 0
        EXPECT_EQ(rowTexts(contactList(dialog)), (Names{"Adam Kratochvíl", "Dana Procházková"}));
        EXPECT_EQ(checkedRows(groupList(dialog)), (std::vector<int>{0}));
        EXPECT_EQ(text(dialog, "label30Skupiny").toStdString(), " Zobrazené skupiny (1):");
        EXPECT_EQ(text(dialog, "label30Kontakty").toStdString(), "Kontakty (2 / 4)");

        // Ticking a second group makes the combo say so.
        toggleRow(groupList(dialog), 1);
        EXPECT_EQ(groupCombo(dialog)->currentText().toStdString(), "Vybrané skupiny");
        EXPECT_EQ(rowTexts(contactList(dialog)), (Names{"Adam Kratochvíl", "Cyril Dvořák", "Dana Procházková"}));
    });
    // The filter stays for the next opening.
    openBook([](TfrmUnidlg& dialog) {
        EXPECT_EQ(groupCombo(dialog)->currentText().toStdString(), "Vybrané skupiny");
        EXPECT_EQ(contactList(dialog)->count(), 3);
    });
}

TEST_F(AddressBook, NothingTickedListsTheUngroupedUnderNezarazene) {
    openBook([](TfrmUnidlg& dialog) {
        click(dialog, "btn30Nic");
        // With no box ticked the list is not empty: it falls back to contacts without a group,
        // here Bára alone, although the "Nezařazené" row is not ticked either.
        EXPECT_EQ(rowTexts(contactList(dialog)), (Names{"Bára Šimková"}));
        EXPECT_EQ(groupCombo(dialog)->currentText().toStdString(), "Nezařazené");
        EXPECT_TRUE(checkedRows(groupList(dialog)).empty());
        EXPECT_EQ(text(dialog, "label30Skupiny").toStdString(), " Zobrazené skupiny (0):");

        click(dialog, "btn30Vse");
        EXPECT_EQ(contactList(dialog)->count(), 4);
        EXPECT_EQ(groupCombo(dialog)->currentText().toStdString(), "Všechny skupiny");
    });
}

TEST_F(AddressBook, UnderAFilterTheFirstRowEditsExactlyThatContact) {
    std::string edited;
    openBook([this, &edited](TfrmUnidlg& dialog) {
        // Cyril is row 0 of the filtered list but position 2 in the book. Using the row as a
        // position would open Adam instead.
        choose(groupCombo(dialog), 2);  // "Přátelé": Cyril only
        clickRow(contactList(dialog), 0);
        EXPECT_TRUE(dialog.btnUlozit()->isEnabled());
        // Set up before the click, because the click does not return until the edit page has
        // closed.
        whenDialogShows([&edited](TfrmUnidlg& page) {
            EXPECT_EQ(page.windowTitle().toStdString(), "Upravit kontakt");
            edited = lineEdit(page, "edit29CeleJmeno")->text().toStdString();
            EXPECT_EQ(lineEdit(page, "edit29Telefon1")->text().toStdString(), "602 555 010");
            EXPECT_EQ(checkedRows(child<QListWidget>(page, "chlist29Skupiny")), (std::vector<int>{1, 3}));
        });
        click(dialog, "btn30Upravit");
        // The edit page is gone again and the address book is still open beneath it.
        EXPECT_EQ(host.openCount(), 1);
    });
    EXPECT_EQ(edited, "Cyril Dvořák");
}

// Whatever the keys and clicks did, the row painted as chosen is the one OK takes.
TEST_F(AddressBook, ThePaintedChoiceIsTheChoiceTheButtonsFollow) {
    openBook([&](TfrmUnidlg& dialog) {
        QListWidget* list = contactList(dialog);
        const auto agree = [&](const char* step) {
            const std::vector<int> painted = paintedRows(list);
            // Checked after every step: the buttons are enabled exactly when some row is painted
            // as chosen.
            EXPECT_EQ(dialog.btnUlozit()->isEnabled(), !painted.empty()) << step;
            EXPECT_EQ(child<QPushButton>(dialog, "btn30Upravit")->isEnabled(), !painted.empty()) << step;
            if (painted.size() == 1) {
                // Row and position may be compared directly only because no filter is set and the
                // list is sorted, so row n shows contact n.
                EXPECT_EQ(contacts().selectedContact, painted[0]) << step;
            }
        };
        agree("opened");
        QTest::keyClick(list, Qt::Key_Down);
        agree("down");
        QTest::keyClick(list, Qt::Key_Down);
        agree("down again");
        clickRow(list, 1, Qt::LeftButton);
        // In Qt a control-click can take the selection off a chosen row. Either result is
        // accepted, as long as painting, buttons and selectedContact agree on it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(1)).center());
        agree("control-click on the chosen row");
        // Losing the focus must not change how the chosen row is painted without the buttons
        // following.
        QTest::keyClick(list, Qt::Key_Tab);
        agree("focus left");
    });
}

TEST_F(AddressBook, EnterHandsTheChosenContactToTheOpener) {
    const bool ok = openBook([](TfrmUnidlg& dialog) {
        choose(groupCombo(dialog), 1);
        // The second row under "Rodina" is Dana, at position 3 in the book, so the opener has to
        // receive the contact and not the row.
        clickRow(contactList(dialog), 1);
        QTest::keyClick(contactList(dialog), Qt::Key_Return);
    });
    // Stops here if the dialog did not close with OK; the lines below would have no chosen contact
    // to read.
    ASSERT_TRUE(ok);
    ASSERT_NE(contacts().selected(), nullptr);
    EXPECT_EQ(cp1250::toUtf8(contacts().selected()->fullName), "Dana Procházková");
}

TEST_F(AddressBook, ClickingBelowTheRowsClearsTheChoice) {
    const bool ok = openBook([](TfrmUnidlg& dialog) {
        clickRow(contactList(dialog), 0);
        QListWidget* list = contactList(dialog);
        // Four rows do not fill the list, so a point 5 pixels above its lower edge lies below the
        // last row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->viewport()->height() - 5));
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_FALSE(dialog.btnUlozit()->isEnabled());
        QTest::keyClick(list, Qt::Key_Return);  // nothing chosen: stays open
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(ok);
}

// The shared row painter once took these keys for itself.
TEST_F(AddressBook, TabAndEscLeaveTheListAsEverywhere) {
    const bool ok = openBook([](TfrmUnidlg& dialog) {
        QListWidget* list = contactList(dialog);
        QTest::keyClick(list, Qt::Key_Tab);
        // The list must let Tab move the focus on. The focus is then put back, so that Escape is
        // also tried from inside the list.
        EXPECT_NE(focused(), list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(ok);
}

TEST_F(AddressBook, DeletingAsksAndWaitsForTheNextSave) {
    openBook([this](TfrmUnidlg& dialog) {
        QListWidget* list = contactList(dialog);
        clickRow(list, 1);
        // Refused first: the contact stays and so does the choice, which is why the button below
        // can delete the same row without another click.
        platform.answers = {Platform::kNo};
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(list->count(), 4);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Opravdu si přejete vymazat kontakt Bára Šimková?");
        EXPECT_EQ(platform.messages[0].caption, "Vymazání kontaktu");

        platform.answers = {Platform::kYes};
        click(dialog, "btn30Vymazat");
        EXPECT_EQ(rowTexts(list), (Names{"Adam Kratochvíl", "Cyril Dvořák", "Dana Procházková"}));
        EXPECT_EQ(text(dialog, "label30Kontakty").toStdString(), "Kontakty (3 / 3)");
        // Nothing is chosen after the deletion; the next contact does not slide into the choice,
        // so a second Delete cannot remove it by accident.
        EXPECT_FALSE(dialog.btnUlozit()->isEnabled());

        EXPECT_FALSE(child<QPushButton>(dialog, "btn30Vymazat")->isEnabled());
        platform.messages.clear();
        // The button is disabled by now but the key still works, so it has to answer with a hint
        // that a contact must be chosen first.
        QTest::keyClick(list, Qt::Key_Delete);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].caption, "Vyberte kontakt");
    });
    EXPECT_EQ(contacts().count(), 3);
    EXPECT_TRUE(contacts().modified);
    // The deletion exists only in memory. The modified flag is what carries it to the next save.
    EXPECT_FALSE(std::filesystem::exists(contactsFile()));
}

TEST_F(AddressBook, The5001stContactIsRefused) {
    while (!contacts().full()) contacts().add(cz("Kontakt"));
    openBook([this](TfrmUnidlg& dialog) {
        click(dialog, "btn30Novy");
        // Just the address book is open: the refusal comes before the page for a new contact is
        // shown, so nobody fills it in for nothing.
        EXPECT_EQ(host.openCount(), 1);
    });
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Nelze přidat další kontakty do Adresáře!\nMaximální počet kontaktů je 5000.\n\nPokud Vám kapacita "
              "nestačí, kontaktujte, prosíme, naši technickou podporu.");
    EXPECT_EQ(platform.messages[0].caption, "Nelze přidat další kontakty");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Information);
    // The fixture's four contacts and 4996 added ones make the 5000, and the refused one changed
    // nothing.
    EXPECT_EQ(contacts().count(), 5000);
}

}  // namespace
