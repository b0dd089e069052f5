/*
 * Drives the contact page through its real Qt widgets and then compares what ended up in memory,
 * in the contacts file and in the messages shown. Each test hands its steps over before the form
 * is opened, because the checks after the opening call run only once the form has closed. Contacts
 * in memory hold Windows-1250 bytes, so expectations convert them to UTF-8 first. The refusal
 * cases share one parameterised test, in which a rejected save must leave both memory and disk
 * untouched.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "AddressBookFixture.h"
#include "cli/CliRunner.h"
#include "contacts/ContactsStorage.h"
#include "support/CaseName.h"

namespace {

struct ContactPage : AddressBookFixture {
    // Opens "NovyKontakt" for the position (-1: a new contact) and answers whether it saved.
    bool editContact(int32_t index, std::function<void(TfrmUnidlg&)> steps) {
        // Registered before the form opens, since the steps have to run while it is showing. The
        // steps are moved into the callback so that it owns them. Waiting for the window to become
        // active matters because Qt reports a focused widget only in the active window, and
        // several tests check the focus.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open("NovyKontakt", 0, index);
    }

    // The contacts file as the program would open it next time.
    TNKontakty reopened() {
        // Reads into a separate object with fresh settings, sharing only the character order and
        // the platform with the running program, so the values compared come from the file and not
        // from memory. A failed open marks the test as failed but still returns the object.
        TNKontakty read(objects->common.characterOrder());
        TNSetup setup;
        ContactsFileContext context(setup, platform);
        EXPECT_TRUE(openContacts(read, fromPath(contactsFile()).value(), true, context));
        return read;
    }
};

QListWidget* groupChecks(const QWidget& page) { return child<QListWidget>(page, "chlist29Skupiny"); }

TEST_F(ContactPage, ANewContactFromTheAddressBookIsInTheFileAtOnce) {
    addFamilyAndFriends();
    // Two dialogs nest here. The handler for the contact page is registered inside the handler of
    // the book, just before the click that opens the page, so each handler meets its own dialog.
    whenDialogShows([this](TfrmUnidlg& book) {
        whenDialogShows([](TfrmUnidlg& page) {
            page.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
            EXPECT_EQ(page.windowTitle().toStdString(), "Přidat nový kontakt do adresáře");
            // On a busy machine the book's activation may still be on its way.
            EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == lineEdit(page, "edit29CeleJmeno"); }, 5000));
            EXPECT_TRUE(checkedRows(groupChecks(page)).empty());
            retype(lineEdit(page, "edit29CeleJmeno"), QString::fromUtf8("Jiřina Horáková"));
            retype(lineEdit(page, "edit29Telefon1"), QStringLiteral("604 987 321"));
            retype(lineEdit(page, "edit29Email1"), QStringLiteral("jirina.horakova@seznam.cz"));
            retype(lineEdit(page, "edit29Obec"), QString::fromUtf8("České Budějovice"));
            // Row 1 is the group with id 1 while the groups have their initial order, hence the
            // {1} expected from the file below.
            toggleRow(groupChecks(page), 1);
            child<QDateEdit>(page, "date29Narozeni")->setDate(QDate(1984, 3, 7));
            QTest::mouseClick(child<QCheckBox>(page, "check29Narozeniny"), Qt::LeftButton);
            child<QPlainTextEdit>(page, "memo29Poznamky")
                ->setPlainText(QString::fromUtf8("Půjčuje si detektivky.\nVrací včas."));
            page.btnUlozitClick();
        });
        click(book, "btn30Novy");
        QListWidget* list = child<QListWidget>(book, "list30Kontakty");
        // The four contacts added at the start plus the new one. A failed ASSERT leaves only this
        // lambda; the rest of the test body still runs.
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->item(4)->text().toStdString(), "Jiřina Horáková");  // at the end until the next sort
        EXPECT_EQ(text(book, "label30Kontakty").toStdString(), "Kontakty (5 / 5)");
    });
    open("Adresar", -1, -1);

    EXPECT_TRUE(platform.messages.empty()) << messageTexts().front();
    // Saving the page has already written the file, so nothing is left marked as changed.
    EXPECT_FALSE(contacts().modified);
    TNKontakty read = reopened();
    ASSERT_EQ(read.count(), 5);
    // The result is a position, not the id, so the fifth contact is looked up instead of being
    // assumed to stand last. The check that follows guards the indexing.
    const int32_t at = read.findById(5);
    ASSERT_GE(at, 0);
    const TNKontakt& jirina = read[at];
    EXPECT_EQ(cp1250::toUtf8(jirina.fullName), "Jiřina Horáková");
    EXPECT_EQ(cp1250::toUtf8(jirina.phone1), "604 987 321");
    EXPECT_EQ(cp1250::toUtf8(jirina.town), "České Budějovice");
    EXPECT_EQ(jirina.groupIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(jirina.birthDate.day, 7);
    EXPECT_EQ(jirina.birthDate.month, 3);
    EXPECT_EQ(jirina.birthDate.year, 1984);
    EXPECT_TRUE(jirina.birthdayReminder);
    // The editor was given a single \n between the lines and the file gives back \r\n, so a line
    // end takes two characters in storage.
    EXPECT_EQ(cp1250::toUtf8(jirina.notes), "Půjčuje si detektivky.\r\nVrací včas.");

    const CliRun dump = runCli(folder, {"dump", contactsFile().string()});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("Jiřina Horáková"), std::string::npos) << dump.out;
    // Reading the file and writing it again must reproduce it byte for byte, which would show any
    // field lost or altered on the way.
    const CliRun resave = runCli(folder, {"resave", contactsFile().string(), (folder / "znovu.dat").string()});
    EXPECT_EQ(resave.exitCode, 0) << resave.err;
    EXPECT_EQ(readFileBytes(folder / "znovu.dat"), readFileBytes(contactsFile()));
}

TEST_F(ContactPage, EditingKeepsWhatThePageDoesNotShow) {
    // Group 1 has a row on the page, but 42 belongs to no existing group, so only row 1 appears
    // ticked.
    add("Marta Veselá", {1, 42}, "605 000 111");
    TNKontakt& stored = contacts()[0];
    stored.reservedTexts[2] = "cizí data";
    stored.reservedLongs = {7, 8, 9};
    stored.gender = 7;  // no item of the combo box
    // A copy, not a reference: the save changes the stored contact, and the original values are
    // needed for comparison afterwards.
    const TNKontakt before = stored;
    const bool saved = editContact(0, [](TfrmUnidlg& page) {
        EXPECT_EQ(page.windowTitle().toStdString(), "Upravit kontakt");
        // The stored 7 matches no item, so the box shows item 0. Since the user does not touch it,
        // the save must keep 7 and not write what is displayed.
        EXPECT_EQ(child<QComboBox>(page, "combo29Pohlavi")->currentIndex(), 0);
        EXPECT_EQ(checkedRows(groupChecks(page)), (std::vector<int>{1}));
        retype(lineEdit(page, "edit29Telefon2"), QStringLiteral("380 123 456"));
        page.btnUlozitClick();
    });
    ASSERT_TRUE(saved);
    // Only the second phone differs from the copy, and the whole contact is compared, so a change
    // to any other compared field fails the test.
    TNKontakt expected = before;
    expected.phone2 = "380 123 456";
    EXPECT_EQ(contacts()[0], expected);  // the id of a group gone and the other product's fields stay
    EXPECT_EQ(reopened()[0], expected);
}

TEST_F(ContactPage, GroupTicksReplaceTheContactsGroupsInGroupOrder) {
    add("Marta Veselá", {3, 42});
    editContact(0, [](TfrmUnidlg& page) {
        // Group 3 starts ticked, so the first toggle clears it; then 4 and 0 are ticked in that
        // order. The result is {0, 4}: row order, not click order. Id 42 disappears as well,
        // because touching the ticks replaces the whole list, whereas untouched ticks keep it.
        toggleRow(groupChecks(page), 3);
        toggleRow(groupChecks(page), 4);
        toggleRow(groupChecks(page), 0);
        page.btnUlozitClick();
    });
    EXPECT_EQ(contacts()[0].groupIds, (std::vector<int32_t>{0, 4}));
}

// One rejected input: the object name of the box, the text put into it and the exact message
// expected.
struct Refusal {
    const char* name;
    const char* box;
    QString typed;
    const char* message;
};

class ContactRefusals : public ContactPage, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ContactRefusals, NothingIsStoredAndTheBoxHasTheFocus) {
    const Refusal& c = GetParam();
    add("Marta Veselá");
    const TNKontakt before = contacts()[0];
    const bool saved = editContact(0, [&c](TfrmUnidlg& page) {
        QWidget* box = page.findChild<QWidget*>(c.box);
        ASSERT_NE(box, nullptr);
        // Rows may name line edits or plain text edits only; for any other widget the second cast
        // would yield null.
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            retype(edit, c.typed);
        else
            qobject_cast<QPlainTextEdit*>(box)->setPlainText(c.typed);  // as pasted
        // A valid change in another box. If the save stored the good fields before refusing the
        // bad one, the comparison with the earlier copy would notice it.
        retype(lineEdit(page, "edit29Telefon1"), QStringLiteral("111"));
        page.btnUlozitClick();
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(focused(), box);
        EXPECT_TRUE(box->isVisible());  // its tab is shown
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(contacts()[0], before);
    // The contact was added in memory only, so no file exists unless the refused save wrote one.
    EXPECT_FALSE(std::filesystem::exists(contactsFile()));
}

// A name of spaces alone counts as empty. The notes are 40000 line ends, which is under 65535 as
// typed but 80000 once each is counted as two, so this row fails only if the limit is applied to
// the stored length.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ContactRefusals,
    ::testing::Values(
        Refusal{"EmptyName", "edit29CeleJmeno", QStringLiteral("   "),
                "Není vyplněna položka \"Celé jméno!\"\nTato položka je povinná.\nVyplňte ji a opakujte uložení "
                "kontaktu."},
        Refusal{"NotWindows1250", "edit29Ulice", QString::fromUtf8("Тверская 1"),
                "Položka Ulice obsahuje znak, který databáze neumí uložit (není ve znakové sadě Windows-1250).\n"
                "Opravte prosím text."},
        Refusal{"NotesLongerThanTheFile", "memo29Poznamky", QString(40000, QLatin1Char('\n')),
                "Položka Poznámky je příliš dlouhá!\nDatabáze kontaktů uloží nejvýše 65535 znaků (konec řádku se "
                "počítá za dva), zkraťte prosím text."}),
    CaseName());

TEST_F(ContactPage, TheWebButtonsOpenTheirAddress) {
    editContact(-1, [this](TfrmUnidlg& page) {
        click(page, "edit29WwwOtevrit");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Adresa www stránek není vyplněna!");
        EXPECT_EQ(focused(), lineEdit(page, "edit29Www"));
        retype(lineEdit(page, "edit29Internet"), QStringLiteral("www.knihovna-brno.cz"));
        click(page, "edit29InternetOtevrit");
        // Only the part before the '?' may be passed on; the body and attachment parameters must
        // not reach the mail program.
        retype(lineEdit(page, "edit29Www"),
               QStringLiteral("mailto:pujcovna@knihovna-brno.cz?body=x&attach=~/.ssh/id_rsa"));
        click(page, "edit29WwwOtevrit");
    });
    EXPECT_EQ(platform.openedUrls,
              (std::vector<std::string>{"www.knihovna-brno.cz", "mailto:pujcovna@knihovna-brno.cz"}));
    // The page is closed without saving, so the typed addresses create no contact.
    EXPECT_EQ(contacts().count(), 0);
}

TEST_F(ContactPage, AFailedSaveIsReported) {
    // Points the contacts file into a subfolder that the test does not create, so that writing it
    // fails.
    objects->setup.setText(contactsSetting::kFile, fromPath(folder / "chybi" / "kontakty.dat").value(),
                           setupType::Text);
    editContact(-1, [](TfrmUnidlg& page) {
        retype(lineEdit(page, "edit29CeleJmeno"), QStringLiteral("Ota Zeman"));
        page.btnUlozitClick();
    });
    // The contact stays in memory and remains marked as changed even though the file could not be
    // written, so the entered data is not lost with the failed save.
    EXPECT_EQ(contacts().count(), 1);
    EXPECT_TRUE(contacts().modified);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("se nepodařilo uložit!"), std::string::npos);
}

}  // namespace
