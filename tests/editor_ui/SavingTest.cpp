/*
 * Checks what a click on the save button does to the catalogue: when a record is added or updated,
 * when the save is refused, and which stored values must come through unchanged. Most tests open
 * the dialog directly through edit, while one group starts from an action of the main window and
 * follows the new record into the visible list. Tests of refusals and of closing without saving
 * take a copy of the record or a count first and compare afterwards. Text is held in the catalogue
 * in Windows-1250, so comparisons convert it to UTF-8 or look at the raw bytes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EditorFixture.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/MainActions.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// action points to a member of MainActions, so a case can name its menu action before any window
// exists. kindValue reads back the text typed into kindField, which lies in a different part of
// the record for each kind.
struct AddCase {
    std::string name;
    int32_t kind;
    QAction* MainActions::*action;
    const char* kindField;  // a field of the kind's own tab
    std::function<std::string(const TNMediaItem&)> kindValue;
};

// The main window with the real dialogs: the record goes from the editor into the list.
class AddingFromTheMainWindow : public EditorFixture, public ::testing::WithParamInterface<AddCase> {
protected:
    // The dialog host needs the window it is built on, and the window gets the host only after its
    // pages are registered. The catalogue is filled behind the window's back, so the list has to
    // be rebuilt at the end to show the first record.
    void SetUp() override {
        window = std::make_unique<TfrmMain>(*objects);
        windowDialogs = std::make_unique<DialogHost>(*window, *objects);
        registerInformationPages(windowDialogs->pages());
        registerRecordEditorPages(windowDialogs->pages());
        window->setPageOpener(windowDialogs.get());
        list().newCatalogue();
        add(1, "Existující");
        window->show();
        window->rebuildHeaderAndList();
    }
    // Takes down in the opposite order. The window is given a raw pointer to the host, so that is
    // cleared before the host is destroyed, and the host goes before the window it refers to.
    void TearDown() override {
        window->setPageOpener(nullptr);
        windowDialogs.reset();
        window.reset();
    }

    // Goes from each visible row to its record through the view's own mapping, so the result is
    // what the user sees in that order, not simply the catalogue from start to end.
    std::vector<std::string> shownNames() {
        CatalogueListView& view = window->listPanel().list();
        std::vector<std::string> names;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            names.push_back(cp1250::toUtf8(list().record(view.tabs().recordIndexOfRow(row)).Nazev));
        return names;
    }

    // Declared before the host, so that the host is destroyed first even without TearDown.
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<DialogHost> windowDialogs;
};

TEST_P(AddingFromTheMainWindow, PutsTheNewRecordIntoTheList) {
    const AddCase& c = GetParam();
    // Read before the action runs, as adding a record uses this number up.
    const int32_t nextId = list().nextRecordId();
    // Registered before the action is triggered, so that it is in place when the dialog appears.
    whenDialogShows([&](TfrmUnidlg& d) {
        d.activateWindow();
        // Typing and focus depend on an active window. A failed ASSERT leaves only this lambda,
        // not the test, so the checks after the action still run and fail as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        retype(lineEdit(d, "edit15Nazev"), QString::fromUtf8("Žluťoučký kůň"));
        retype(lineEdit(d, "edit15Autor"), QString::fromUtf8("Čeněk Řehoř"));
        retype(lineEdit(d, "edit15Kod"), QStringLiteral("K-1"));
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("85"));
        retype(lineEdit(d, "edit15PorizovaciCena"), QStringLiteral("349"));
        retype(lineEdit(d, "edit15PorizovaciCenaHalere"), QStringLiteral("90"));
        retype(lineEdit(d, "edit15RokVydani"), QStringLiteral("2008"));
        retype(lineEdit(d, c.kindField), QString::fromUtf8("Vydáno v Brně"));
        // Row 1 of the category list must end up in the record as the identifier of that category,
        // not as a row number.
        toggleRow(child<QListWidget>(d, "chlist15Kategorie"), 1);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    (window->actions().*(c.action))->trigger();

    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message for front to return.
    EXPECT_EQ(platform.messages.size(), 0u) << platform.messages.front().text;
    ASSERT_EQ(list().count(), 2);
    const TNMediaItem& r = list().record(1);
    EXPECT_EQ(r.ID, nextId);
    EXPECT_EQ(r.Typ, c.kind);
    EXPECT_EQ(cp1250::toUtf8(r.Nazev), "Žluťoučký kůň");
    EXPECT_EQ(cp1250::toUtf8(r.Interpret), "Čeněk Řehoř");
    EXPECT_EQ(r.Kod.view(), "K-1");
    EXPECT_EQ(r.Hodnoceni, 85);
    // 349 crowns and 90 hellers make 349 * 100 + 90.
    EXPECT_EQ(r.PorizovaciCena, 34990);
    EXPECT_EQ(r.DatumVydani.year, 2008);
    EXPECT_EQ(r.Kategorie, (TNIdList{list().kategorie.list.idAt(1)}));
    EXPECT_EQ(c.kindValue(r), "Vydáno v Brně");
    EXPECT_EQ(r.Zmeneno.year, 2026);
    EXPECT_TRUE(list().modified);
    // The test does not rebuild the list after the dialog, so the new row has to come from the
    // window's own handling of the save.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Existující", "Žluťoučký kůň"}));
}

// Each lambda reads the part of the record that belongs to its own kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddingFromTheMainWindow,
    ::testing::Values(AddCase{"Audio", 1, &MainActions::pridatAudio, "edit15AudioVydavatel",
                              [](const TNMediaItem& r) { return cp1250::toUtf8(r.audio()->Vydavatel); }},
                      AddCase{"Video", 2, &MainActions::pridatVideo, "edit15VideoDistributor",
                              [](const TNMediaItem& r) { return cp1250::toUtf8(r.video()->Distributor); }},
                      AddCase{"Kniha", 3, &MainActions::pridatKnihu, "edit15KnihaNakladatelstvi",
                              [](const TNMediaItem& r) { return cp1250::toUtf8(r.kniha()->Nakladatelstvi); }}),
    CaseName());

TEST_F(Editor, ClosingWithoutSavingLeavesTheCatalogueAsItWas) {
    const int32_t index = add(2, "Film");
    list().record(index).Hodnoceni = 40;
    // Cleared after the record is set up, so a true value at the end could only come from the
    // dialog.
    list().modified = false;
    // Has to be a copy: a reference would compare the record with itself.
    const TNMediaItem before = list().record(index);
    const bool saved = edit(2, index, [](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("Jiný film"));
        retype(lineEdit(d, "edit15Hodnoceni"), QStringLiteral("90"));
        // Text fields, checkable lists and a check box are all changed, so a control that wrote
        // straight into the record would be noticed.
        toggleRow(child<QListWidget>(d, "chlist15Kategorie"), 0);
        toggleRow(child<QListWidget>(d, "chlist15VideoTitulky"), 0);
        child<QCheckBox>(d, "check15NaSeznamuPrani")->click();
        QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(list().record(index), before);
    EXPECT_EQ(list().count(), 1);
    EXPECT_FALSE(list().modified);
    EXPECT_FALSE(objects->global.recordSaved);
}

TEST_F(Editor, EditingWritesBackIntoTheSameRecord) {
    const int32_t index = add(3, "Kniha", "B-7");
    // The binding is changed below but this value is not, so the save must leave a number that
    // matches no item of its list alone.
    list().record(index).kniha()->Papir = 42;
    const int32_t id = list().record(index).ID;
    edit(3, index, [](TfrmUnidlg& d) {
        EXPECT_EQ(lineEdit(d, "edit15Kod")->text(), "B-7");
        retype(lineEdit(d, "edit15KnihaPocetStran"), QStringLiteral("312"));
        child<QComboBox>(d, "combo15KnihaVazba")->setCurrentIndex(3);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    // An edit must not append a second record.
    ASSERT_EQ(list().count(), 1);
    const TNMediaItem& r = list().record(index);
    EXPECT_EQ(r.ID, id);
    // The search for a label already in use has to pass over the record being edited, or saving it
    // with "B-7" unchanged would be refused.
    EXPECT_EQ(r.Kod.view(), "B-7");  // a record keeps its own label
    EXPECT_EQ(r.kniha()->PocetStran, 312);
    EXPECT_EQ(r.kniha()->Vazba, 3);
    EXPECT_EQ(r.kniha()->Papir, 42);  // no item for it, and not chosen anew
    EXPECT_TRUE(objects->global.recordSaved);
}

// What is typed into a new record, the one message expected in return, and the object name of the
// field that must then have the focus.
struct RefusalCase {
    std::string name;
    const char* typedName;
    const char* typedLabel;
    const char* message;
    const char* focusedField;
};

class Refusals : public EditorFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, KeepTheDialogOpenWithTheFieldFocused) {
    const RefusalCase& c = GetParam();
    // Records in the recycle bin and on the wish list still hold their labels, so these two make
    // the typed labels clash.
    list().record(add(1, "V koši", "KOŠ")).Smazano = true;
    list().record(add(1, "Přání", "PŘÁNÍ")).NaSeznamuPrani = true;
    // Has no label. The cases that type an empty label must not be told that it is taken because
    // of this record.
    add(1, "Bez označení");
    const int32_t count = list().count();
    bool stillOpen = false;
    QWidget* focus = nullptr;
    QWidget* expected = nullptr;
    const bool saved = edit(1, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QString::fromUtf8(c.typedName));
        retype(lineEdit(d, "edit15Kod"), QString::fromUtf8(c.typedLabel));
        // Moves away from the page with the name and label, so a refusal has to bring that page
        // back before it can focus the field.
        child<QTabWidget>(d, "pagec15Vlastnosti")->setCurrentIndex(5);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        // Read right after the click, while the dialog is still open; once edit has returned it
        // would say nothing about the refusal.
        stillOpen = d.isVisible();
        focus = focused();
        expected = d.findChild<QWidget*>(c.focusedField);
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, expected);
    EXPECT_EQ(list().count(), count);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{c.message}));
    // Guards the access to the first message below.
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
}

constexpr const char* kLabelTaken =
    "Označení záznamu se již v databázi nachází!\nPoložka Označení musí být unikátní nebo prázdná.";

// The snowman has no code in Windows-1250, so the name cannot be stored and the message says which
// field holds it. The other cases clash with the records prepared in the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(RefusalCase{"EmptyName", "", "", "Není vyplněn název záznamu!", "edit15Nazev"},
                      RefusalCase{"LabelOfARecordInTheRecycleBin", "Nový", "KOŠ", kLabelTaken, "edit15Kod"},
                      RefusalCase{"LabelOfAWishListRecord", "Nový", "PŘÁNÍ", kLabelTaken, "edit15Kod"},
                      RefusalCase{"UnstorableText", "Nový ☃", "",
                                  "Položka Název obsahuje znak, který databáze neumí uložit (není ve znakové sadě "
                                  "Windows-1250).\nOpravte prosím text.",
                                  "edit15Nazev"}),
    CaseName());

// Labels are compared with regard to case, so "ABC" is accepted beside "abc". The count of 3 is
// the two records added here and the new one.
TEST_F(Editor, LabelsDifferingInCaseAndEmptyLabelsAreFree) {
    add(1, "A", "abc");
    add(1, "B");
    const bool saved = edit(1, -1, [](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15Nazev"), QStringLiteral("C"));
        retype(lineEdit(d, "edit15Kod"), QStringLiteral("ABC"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(list().count(), 3);
}

TEST_F(Editor, AnUnstorableTextOnAnotherTabIsShownThere) {
    const int32_t index = add(2, "Film");
    const TNMediaItem before = list().record(index);
    QString shownTab;
    QWidget* focus = nullptr;
    QWidget* field = nullptr;
    edit(2, index, [&](TfrmUnidlg& d) {
        field = lineEdit(d, "edit15VideoKamera");
        // The star is not in Windows-1250 either. This field is on the film page while the dialog
        // opens on the first one, so the save has to switch pages to show the error.
        retype(lineEdit(d, "edit15VideoKamera"), QString::fromUtf8("Kamera ★"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        shownTab = child<QTabWidget>(d, "pagec15Vlastnosti")->currentWidget()->objectName();
        focus = focused();
    });
    EXPECT_EQ(shownTab, "tab15VideoFilm");
    EXPECT_EQ(focus, field);
    // The whole record is compared, so nothing may be written before the texts have been checked.
    EXPECT_EQ(list().record(index), before);
    ASSERT_EQ(platform.messages.size(), 1u);
    // Only the start with the field name is looked for; the full wording is covered by the refusal
    // cases above.
    EXPECT_NE(platform.messages[0].text.find("Položka Kamera obsahuje znak"), std::string::npos);
}

struct TooLargeCase {
    std::string name;
    int32_t kind;
    const char* field;
    const char* typed;
    const char* message;
};

class TooLargeForTheFile : public EditorFixture, public ::testing::WithParamInterface<TooLargeCase> {};

// The limit of 65535 is the largest 16-bit number. A price of 656 crowns is 65600 hellers, which
// cut to 16 bits would become 64, and a page count of 65536 would become 0. The save has to stop
// instead, keep the focus on the field and leave the record as it was.
TEST_P(TooLargeForTheFile, IsRefusedInsteadOfStoredAsAnotherNumber) {
    const TooLargeCase& c = GetParam();
    const int32_t index = add(c.kind, "Záznam");
    const TNMediaItem before = list().record(index);
    QWidget* focus = nullptr;
    QWidget* field = nullptr;
    edit(c.kind, index, [&](TfrmUnidlg& d) {
        field = lineEdit(d, c.field);
        retype(lineEdit(d, c.field), QString::fromUtf8(c.typed));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        focus = focused();
    });
    EXPECT_EQ(focus, field);
    EXPECT_EQ(list().record(index), before);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{c.message}));
}

// The money limit is 655 crowns and 35 hellers, so 656 is the first whole number of crowns beyond
// it; the page count is refused one above its limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TooLargeForTheFile,
    ::testing::Values(
        TooLargeCase{"PurchasePrice", 1, "edit15PorizovaciCena", "656",
                     "Hodnota položky Pořizovací cena může být nejvýše 655,35 Kč!\nVětší částku databáze neumí uložit, "
                     "opravte ji prosím."},
        TooLargeCase{"RentalFee", 2, "edit15Pujcovne", "99999",
                     "Hodnota položky Půjčovné může být nejvýše 655,35 Kč!\nVětší částku databáze neumí uložit, "
                     "opravte ji prosím."},
        TooLargeCase{"PageCount", 3, "edit15KnihaPocetStran", "65536",
                     "Hodnota položky Počet stran musí být mezi 0 a 65535!\nVětší číslo databáze neumí uložit, "
                     "opravte jej prosím."}),
    CaseName());

// The accepted side of the price limit: 655 * 100 + 35 = 65535 is saved without a message.
TEST_F(Editor, TheLargestStorableAmountIsKept) {
    const int32_t index = add(1, "Drahé");
    edit(1, index, [](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit15PorizovaciCena"), QStringLiteral("655"));
        retype(lineEdit(d, "edit15PorizovaciCenaHalere"), QStringLiteral("35"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(list().record(index).PorizovaciCena, 65535);
}

}  // namespace

namespace {

TEST_F(Editor, MemosKeepWindowsLineBreaksAndTheirLength) {
    const int32_t index = add(3, "Kniha");
    // Stored with a carriage return and a line feed, which the edit shows as a single line break.
    list().record(index).Poznamka = cz("první\r\ndruhý");
    QString shown;
    int noteLength = 0;
    edit(3, index, [&](TfrmUnidlg& d) {
        auto* note = child<QPlainTextEdit>(d, "memo15Poznamka");
        shown = note->toPlainText();
        auto* tabs = child<QTabWidget>(d, "pagec15Vlastnosti");
        // The page has to be current before its memo can take the focus and the typed keys.
        tabs->setCurrentWidget(child<QWidget>(d, "tab15Popis"));
        auto* description = child<QPlainTextEdit>(d, "memo15Popis");
        description->setFocus();
        typeText(description, QStringLiteral("a"));
        QTest::keyClick(description, Qt::Key_Return);
        typeText(description, QStringLiteral("b"));
        tabs->setCurrentIndex(0);
        note->setFocus();
        note->moveCursor(QTextCursor::End);
        // More than the note can take. It already holds 11 characters with the line break counted
        // as one, so 2037 of these fit and the rest are dropped at 2048.
        typeText(note, QString(2060, QLatin1Char('x')));
        noteLength = static_cast<int>(note->toPlainText().size());
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "první\ndruhý");
    EXPECT_EQ(noteLength, 2048);
    // The Return key alone must give both bytes of a Windows line break in the stored text.
    EXPECT_EQ(list().record(index).Popis.view(), "a\r\nb");
    EXPECT_EQ(list().record(index).Poznamka.length(), 2049);  // one line break became two bytes
}

}  // namespace

namespace {

// Audio records have a description page and memo of their own, while the other two kinds share
// one. In all three cases the text must reach the same member, Popis.
struct DescriptionCase {
    std::string name;
    int32_t kind;
    const char* tab;
    const char* memo;
};

class Descriptions : public EditorFixture, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(Descriptions, AreEditedOnTheKindsOwnTab) {
    const DescriptionCase& c = GetParam();
    const int32_t index = add(c.kind, "Záznam");
    list().record(index).Popis = cz("původní");
    edit(c.kind, index, [&](TfrmUnidlg& d) {
        child<QTabWidget>(d, "pagec15Vlastnosti")->setCurrentWidget(child<QWidget>(d, c.tab));
        auto* memo = child<QPlainTextEdit>(d, c.memo);
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("původní"));
        memo->setFocus();
        // Puts the caret behind the stored text, so that the typed words are added and do not land
        // in front.
        memo->moveCursor(QTextCursor::End);
        typeText(memo, QStringLiteral(" a nový"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(cp1250::toUtf8(list().record(index).Popis), "původní a nový");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Descriptions,
                         ::testing::Values(DescriptionCase{"Audio", 1, "tab15AudioPopis", "memo15AudioPopis"},
                                           DescriptionCase{"Video", 2, "tab15Popis", "memo15Popis"},
                                           DescriptionCase{"Kniha", 3, "tab15Popis", "memo15Popis"}),
                         CaseName());

}  // namespace

namespace {

// A note longer than the edit takes (written by another program) is kept whole; what the user
// adds to it is cut.
TEST_F(Editor, AStoredLengthLongerThanItsFieldIsKept) {
    const int32_t index = add(2, "Seriál");
    // QLineEdit applies its maximum length to text set from code as well, so a limit below seven
    // digits would shorten this number on opening and could then save the short one.
    list().record(index).video()->Delka = 1234567;
    QString shown;
    edit(2, index, [&](TfrmUnidlg& d) {
        shown = lineEdit(d, "edit15VideoDelka")->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "1234567");
    EXPECT_EQ(list().record(index).video()->Delka, 1234567);
}

TEST_F(Editor, ALongerStoredNoteIsKeptWhole) {
    const int32_t index = add(1, "Deska");
    // Longer than the 2048 characters that can be reached by typing. Loading must not apply that
    // limit, and the typed "z" must be dropped without cutting the old text back.
    list().record(index).Poznamka = TNString(std::string(3000, 'y'));
    int shownLength = 0, afterTyping = 0;
    edit(1, index, [&](TfrmUnidlg& d) {
        auto* note = child<QPlainTextEdit>(d, "memo15Poznamka");
        shownLength = static_cast<int>(note->toPlainText().size());
        note->setFocus();
        note->moveCursor(QTextCursor::End);
        typeText(note, QStringLiteral("z"));
        afterTyping = static_cast<int>(note->toPlainText().size());
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shownLength, 3000);
    EXPECT_EQ(afterTyping, 3000);
    EXPECT_EQ(list().record(index).Poznamka.view(), std::string(3000, 'y'));
}

}  // namespace

namespace {

// What the user does not touch is saved exactly as it was stored, whatever the controls
// would make of it.
TEST_F(Editor, UntouchedFieldsKeepTheirStoredBytes) {
    const int32_t index = add(2, "Film", "");
    TNMediaItem& r = list().record(index);
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    r.Popis = TNString(
        "a\xA0"
        "b");  // a no-break space
    // A lone line feed would come back as two bytes if the text were taken from the memo again.
    r.Poznamka = TNString("x\ny");
    // A year without day or month is not a valid QDate, so the picker cannot hand this date back.
    r.DatumVydani = TNDatumCas{0, 0, 1999};
    r.EAN = TNString(std::string(200, '7'));
    r.Kod = TNString(std::string(200, 'K'));
    // The minus sign is not a digit, so the number has to be kept from the record and not read
    // from a field.
    r.video()->Delka = -5;
    // A copy, because r refers to the very record that the save works on.
    const TNMediaItem before = r;
    edit(2, index, [](TfrmUnidlg& d) { QTest::mouseClick(d.btnUlozit(), Qt::LeftButton); });
    TNMediaItem after = list().record(index);
    EXPECT_EQ(after.Popis, before.Popis);
    EXPECT_EQ(after.Poznamka, before.Poznamka);
    EXPECT_EQ(after.DatumVydani, before.DatumVydani);
    EXPECT_EQ(after.EAN, before.EAN);
    EXPECT_EQ(after.Kod, before.Kod);
    EXPECT_EQ(after.video()->Delka, -5);
}

// QPlainTextEdit gives no-break spaces back as ordinary ones in toPlainText, so a save that relied
// on it would change the byte A0 to a plain space once the memo is edited.
TEST_F(Editor, AnEditedMemoKeepsItsNoBreakSpaces) {
    const int32_t index = add(3, "Kniha");
    // No split is needed in this literal, as "l" is not a hexadecimal digit and ends the escape.
    list().record(index).Popis = TNString("v\xA0lese");
    edit(3, index, [](TfrmUnidlg& d) {
        child<QTabWidget>(d, "pagec15Vlastnosti")->setCurrentWidget(child<QWidget>(d, "tab15Popis"));
        auto* memo = child<QPlainTextEdit>(d, "memo15Popis");
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        typeText(memo, QStringLiteral("!"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(list().record(index).Popis.view(), "v\xA0lese!");
}

// The text is typed key by key, and only the hyphen is dropped: "1-3" leaves "13", which is stored
// as the number 13. The entry is not refused as a whole.
TEST_F(Editor, CountFieldsTakeDigitsOnly) {
    const int32_t index = add(3, "Kniha");
    QString shown;
    edit(3, index, [&](TfrmUnidlg& d) {
        QLineEdit* volumes = lineEdit(d, "edit15KnihaPocetSvazku");
        retype(volumes, QStringLiteral("1-3"));
        shown = volumes->text();
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "13");
    EXPECT_EQ(list().record(index).kniha()->PocetSvazku, 13);
}

}  // namespace
