/*
 * Drives the value list dialogs through their own widgets and then compares the catalogue's
 * ValueList with what the dialog showed. A test hands its steps to openPage, which registers them
 * for the next dialog and then opens the page, so the steps run inside the open dialog and the
 * checks on the list come after it has closed. Message boxes go to the platform fake, where their
 * texts are read back in order. The behaviour is tested in detail on the Kategorie page; a
 * parameterized test at the end repeats the basic add and save on five pages, each with its own
 * list.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/PathText.h"
#include "core/platform/qt/QtText.h"
#include "dialogs_ui/DialogFixture.h"
#include "document/CatalogueFile.h"
#include "editor_ui/EditorFixture.h"
#include "lists/ui/ListPages.h"
#include "support/CaseName.h"

namespace {

struct ValueListPages : EditorFixture {
    ValueListPages() { registerListPages(host.pages()); }

    // Opens the page, runs the steps in it and answers whether it closed by saving.
    bool openPage(const char* page, std::function<void(TfrmUnidlg&)> steps) {
        // The steps are registered before open is called, because open answers only once the
        // dialog has closed; a later registration would find no dialog to work on.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            // Qt gives keyboard focus only to widgets of the active window, so the focus checks in
            // the steps would fail without this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open(page, 0, 0);
    }

    static QListWidget* rows(const QWidget& d) { return child<QListWidget>(d, "list26Kategorie"); }
    static QLineEdit* name(const QWidget& d) { return lineEdit(d, "edit26Kategorie"); }
    // Goes through the entry field and the button instead of the list, so the page's own handling
    // of a new name runs as well.
    static void addNamed(const QWidget& d, const QString& text) {
        retype(lineEdit(d, "edit26NovaKategorie"), text);
        child<QPushButton>(d, "btnPridat")->click();
    }
    // Reads the rows as the user sees them, before anything is saved. The texts come out in UTF-8,
    // so they compare directly with the literals here.
    static std::vector<std::string> shown(const QListWidget* list) {
        std::vector<std::string> names;
        for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    // The saved counterpart of shown(): entry names are stored in Windows-1250 and converted to
    // UTF-8, so both can be compared with the same literals.
    std::vector<std::string> names(const ValueList& values) const {
        std::vector<std::string> result;
        for (const auto& entry : values.entries()) result.push_back(cp1250::toUtf8(entry.name));
        return result;
    }
    ValueList& categories() { return list().kategorie.list; }
    // Replaces whatever the catalogue started with. The tests read identifiers afterwards with
    // idAt or nextIdentifier and don't assume that numbering starts again at 1.
    void useCategories(std::initializer_list<const char*> entries) {
        while (categories().count() > 0) categories().remove(0);
        for (const char* entry : entries) categories().add(cz(entry));
    }
};

// Equal names are allowed and stay separate entries. If the next identifier is 8, the two get 8
// and 9, and after saving and loading the next one to be given is 10.
TEST_F(ValueListPages, AddingDramaTwiceGivesTwoIdentifiersThatSurviveTheFile) {
    const int32_t next = categories().nextIdentifier();
    EXPECT_TRUE(openPage("Kategorie", [&](TfrmUnidlg& d) {
        addNamed(d, "Drama");
        addNamed(d, "Drama");
        // Adding selects the new last row and moves the focus to the name field, ready for a
        // correction.
        EXPECT_EQ(rows(d)->currentRow(), rows(d)->count() - 1);
        EXPECT_EQ(name(d)->text(), "Drama");
        EXPECT_EQ(focused(), name(d));
        d.btnUlozitClick();
    }));
    // New entries go to the end, so the two sit at count - 2 and count - 1 in the order they were
    // added.
    const int32_t count = categories().count();
    EXPECT_EQ(categories().idAt(count - 2), next);
    EXPECT_EQ(categories().idAt(count - 1), next + 1);
    EXPECT_TRUE(list().modified);

    CatalogueFileServices services(objects->setup, platform, objects->verifier, clock);
    const TNString file = *fromPath(folder / "kategorie.dtb");
    ASSERT_TRUE(catalogue_file::save(objects->document, file, true, false, services));
    // The catalogue is emptied between saving and opening, so the identifiers checked below can
    // only come from the file.
    list().newCatalogue();
    ASSERT_EQ(catalogue_file::open(objects->document, file, true, services), catalogue_file::OpenResult::Loaded);
    EXPECT_EQ(categories().nextIdentifier(), next + 2);
    EXPECT_EQ(categories().idAt(categories().count() - 1), next + 1);
}

// An empty name is refused at two places, when adding and when saving, each with its own message.
// Neither refusal closes the dialog.
TEST_F(ValueListPages, EmptyNamesAreRefusedWithTheirMessages) {
    useCategories({"Jazz"});
    EXPECT_FALSE(openPage("Kategorie", [&](TfrmUnidlg& d) {
        child<QPushButton>(d, "btnPridat")->click();
        EXPECT_EQ(focused(), lineEdit(d, "edit26NovaKategorie"));
        // Emptied by typing and confirmed with the default button: the save is refused.
        retype(name(d), "");
        QTest::keyClick(name(d), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(focused(), name(d));
        // Closing without saving makes openPage answer false and leaves Jazz in the list, although
        // its field was empty at that moment.
        d.btnZavritClick();
    }));
    // The order matters: the first text belongs to the add button, the second to the refused save.
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Nová kategorie musí být pojmenována!", "Kategorie musí být pojmenována!"}));
    EXPECT_EQ(names(categories()), (std::vector<std::string>{"Jazz"}));
}

TEST_F(ValueListPages, LeavingAnEmptyNameTellsAndTakesTheFocusBack) {
    useCategories({"Jazz", "Rock"});
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        retype(name(d), "");
        leave(name(d));
        // Runs the event loop for a moment, so that anything queued when the field lost the focus
        // is done before the focus is checked.
        QTest::qWait(20);
        EXPECT_EQ(focused(), name(d));
        EXPECT_EQ(rows(d)->currentRow(), 0);
    });
    // Exactly one message is expected: giving the focus back must not set off the same check
    // again.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Kategorie musí být pojmenována!"}));
}

// The row in the list follows the name field while typing, before any save. A character without a
// code in Windows-1250 never gets into the field, since the stored name could not hold it.
TEST_F(ValueListPages, RenamingFollowsEveryKeystrokeAndRefusesWhatTheFileCannotHold) {
    useCategories({"Jazz", "Rock"});
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        rows(d)->setCurrentRow(1);
        retype(name(d), QString::fromUtf8("Rokenrol"));
        EXPECT_EQ(shown(rows(d)), (std::vector<std::string>{"Jazz", "Rokenrol"}));
        // U+263A is not in Windows-1250. The text stays at Rokenrol and the character is told in
        // the single message checked below.
        typeText(name(d), QString::fromUtf8("\u263A"));
        EXPECT_EQ(name(d)->text(), "Rokenrol");
        d.btnUlozitClick();
    });
    EXPECT_EQ(names(categories()), (std::vector<std::string>{"Jazz", "Rokenrol"}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Položka Kategorie obsahuje znak, který databáze neumí uložit (není ve znakové sadě Windows-1250).\n"
              "Opravte prosím text.");
}

// A stored name of 80 characters must pass through the field uncut.
TEST_F(ValueListPages, AStoredNameLongerThanTheFieldIsShownWholeAndKept) {
    const std::string longName(80, 'x');
    useCategories({longName.c_str(), "Rock"});
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        EXPECT_EQ(name(d)->text().toStdString(), longName);
        // Selecting another row and coming back would put a shortened text into the entry if the
        // field had cut it, and the save would then lose the rest of the name.
        rows(d)->setCurrentRow(1);
        rows(d)->setCurrentRow(0);
        EXPECT_EQ(name(d)->text().toStdString(), longName);
        d.btnUlozitClick();
    });
    EXPECT_EQ(names(categories())[0], longName);
}

TEST_F(ValueListPages, DeleteMoveAndSortKeepTheSelectedPosition) {
    useCategories({"Western", "Drama", "Akční", "Komedie"});
    // Kept to show at the end that an identifier travels with its entry when sorting moves it.
    const int32_t westernId = categories().idAt(0);
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        auto* up = child<QPushButton>(d, "btnVys");
        auto* down = child<QPushButton>(d, "btnNiz");
        // The first row is selected on opening, so there is nowhere to move up, while down is
        // possible.
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
        // The last row deleted: the new last is selected.
        rows(d)->setCurrentRow(3);
        child<QPushButton>(d, "btnVymazat")->click();
        EXPECT_EQ(rows(d)->currentRow(), 2);
        EXPECT_EQ(name(d)->text(), QString::fromUtf8("Akční"));
        EXPECT_FALSE(down->isEnabled());
        // Akční moves from row 2 to row 1 and the selection goes with it, giving Western, Akční,
        // Drama.
        up->click();
        EXPECT_EQ(shown(rows(d)), (std::vector<std::string>{"Western", "Akční", "Drama"}));
        EXPECT_EQ(rows(d)->currentRow(), 1);
        rows(d)->setCurrentRow(2);
        child<QPushButton>(d, "btnSeradit")->click();
        EXPECT_EQ(shown(rows(d)), (std::vector<std::string>{"Akční", "Drama", "Western"}));
        // Sorting keeps the row number, not the entry: row 2 was Drama before and is Western now,
        // and the name field has to follow.
        EXPECT_EQ(rows(d)->currentRow(), 2);
        EXPECT_EQ(name(d)->text(), "Western");
        d.btnUlozitClick();
    });
    EXPECT_EQ(names(categories()), (std::vector<std::string>{"Akční", "Drama", "Western"}));
    // Western went from position 0 to 2 with its identifier unchanged, so records that refer to it
    // still mean the same category.
    EXPECT_EQ(categories().idAt(2), westernId);
}

TEST_F(ValueListPages, AnEmptyListOffersOnlyAdding) {
    useCategories({});
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        EXPECT_TRUE(name(d)->text().isEmpty());
        EXPECT_FALSE(child<QPushButton>(d, "btnVys")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(d, "btnNiz")->isEnabled());
        // With no row selected, deleting does nothing and shows no message; the page goes on
        // working and the next added entry becomes row 0.
        child<QPushButton>(d, "btnVymazat")->click();
        addNamed(d, "Blues");
        EXPECT_EQ(rows(d)->currentRow(), 0);
        EXPECT_EQ(name(d)->text(), "Blues");
    });
    EXPECT_TRUE(platform.messages.empty());
}

// Adding, renaming and deleting in the dialog must not reach the catalogue until it is saved. Even
// the identifier counter stays, so the abandoned Blues uses up no number.
TEST_F(ValueListPages, ClosingWithoutSavingLeavesListAndRecordsAlone) {
    useCategories({"Jazz", "Rock", "Pop"});
    const int32_t index = add(1, "Deska");
    // The record refers to Rock, the very entry deleted in the dialog below, so a deletion that
    // touched records too early would show.
    list().record(index).Kategorie = TNIdList{categories().idAt(1)};
    const TNMediaItem recordBefore = list().record(index);
    const auto before = categories().entries();
    const int32_t nextBefore = categories().nextIdentifier();
    // Cleared after the preparation, so the last check sees only what the dialog does.
    list().modified = false;
    EXPECT_FALSE(openPage("Kategorie", [&](TfrmUnidlg& d) {
        addNamed(d, "Blues");
        rows(d)->setCurrentRow(0);
        retype(name(d), "Swing");
        rows(d)->setCurrentRow(1);
        child<QPushButton>(d, "btnVymazat")->click();
        d.btnZavritClick();
    }));
    EXPECT_EQ(categories().entries(), before);
    EXPECT_EQ(categories().nextIdentifier(), nextBefore);
    EXPECT_TRUE(list().record(index) == recordBefore);
    EXPECT_FALSE(list().modified);
}

// Deleting an entry does not clean up the records. Jazz, selected on opening, leaves the list
// while the record still holds both identifiers, so code reading records must expect identifiers
// without an entry.
TEST_F(ValueListPages, ADeletedEntryKeepsItsIdentifierInTheRecords) {
    useCategories({"Jazz", "Rock"});
    const int32_t index = add(1, "Deska");
    const TNIdList ids{categories().idAt(0), categories().idAt(1)};
    list().record(index).Kategorie = ids;
    openPage("Kategorie", [&](TfrmUnidlg& d) {
        child<QPushButton>(d, "btnVymazat")->click();
        d.btnUlozitClick();
    });
    EXPECT_EQ(names(categories()), (std::vector<std::string>{"Rock"}));
    EXPECT_EQ(list().record(index).Kategorie, ids);
}

// From the editor: the first of two ticked categories deleted and saved; the other stays ticked.
TEST_F(ValueListPages, TheEditorKeepsTheOtherTicksAfterADeletion) {
    useCategories({"Jazz", "Rock", "Pop"});
    // Must be read before the deletion, since afterwards the list can no longer tell it.
    const int32_t jazzId = categories().idAt(0);
    const int32_t index = add(1, "Deska");
    std::vector<int> ticked;
    edit(1, index, [&](TfrmUnidlg& d) {
        auto* checks = child<QListWidget>(d, "chlist15Kategorie");
        toggleRow(checks, 0);
        toggleRow(checks, 2);
        // Registered before the click, because the click opens the list page on top of the editor
        // and returns after that page has closed.
        whenDialogShows([](TfrmUnidlg& page) {
            child<QPushButton>(page, "btnVymazat")->click();
            page.btnUlozitClick();
        });
        child<QPushButton>(d, "chlist15KategorieUpravit")->click();
        // Jazz and Pop were ticked at rows 0 and 2. Without Jazz the rows are Rock and Pop, so
        // Pop's tick must now be at row 1; ticks kept by row number would be wrong.
        ticked = checkedRows(checks);
        EXPECT_EQ(checks->count(), 2);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(ticked, (std::vector<int>{1}));
    // The deleted entry's identifier stays until the record's check list is changed again.
    EXPECT_EQ(list().record(index).Kategorie, (TNIdList{jazzId, categories().idAt(1)}));
}

// One page with the object names of its list and entry field, its exact header text, and a
// function that picks the matching list out of the catalogue.
struct PageCase {
    std::string name;
    const char* page;
    const char* list;
    const char* newName;
    const char* header;
    std::function<ValueList&(TNMediaList&)> values;
};

class EveryValueListPage : public ValueListPages, public ::testing::WithParamInterface<PageCase> {};

TEST_P(EveryValueListPage, EditsItsOwnList) {
    const PageCase& c = GetParam();
    // A reference, read again after the dialog has closed, so the save must change this very list.
    ValueList& values = c.values(list());
    const int32_t before = values.count();
    openPage(c.page, [&](TfrmUnidlg& d) {
        EXPECT_EQ(child<QListWidget>(d, c.list)->count(), before);
        EXPECT_NE(d.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively), nullptr);
        bool headerShown = false;
        // One label with exactly this text is enough, leading space included.
        for (auto* label : d.findChildren<QLabel*>()) headerShown |= label->text() == QString::fromUtf8(c.header);
        EXPECT_TRUE(headerShown) << c.header;
        retype(lineEdit(d, c.newName), QString::fromUtf8("Nový záznam"));
        child<QPushButton>(d, "btnPridat")->click();
        d.btnUlozitClick();
    });
    // Stops the test here if nothing was added, because at(before) would then lie past the end.
    ASSERT_EQ(values.count(), before + 1);
    EXPECT_EQ(cp1250::toUtf8(values.at(before).name), "Nový záznam");
    EXPECT_TRUE(platform.messages.empty());
}

// The lambdas spell out the reference return type; without it they would return a copy of the list
// and the test would not see the page's changes.
INSTANTIATE_TEST_SUITE_P(
    Pages, EveryValueListPage,
    ::testing::Values(PageCase{"KlicovaSlova", "KlicovaSlova", "list25KlicovaSlova", "edit25NoveKeyWord",
                               " Klíčová slova:", [](TNMediaList& l) -> ValueList& { return l.keywords.list; }},
                      PageCase{"Kategorie", "Kategorie", "list26Kategorie", "edit26NovaKategorie",
                               " Seznam kategorií:", [](TNMediaList& l) -> ValueList& { return l.kategorie.list; }},
                      PageCase{"SeznamRegionu", "SeznamRegionu", "list18Regiony", "edit18NovyRegion",
                               " Seznam regionů:", [](TNMediaList& l) -> ValueList& { return l.regiony.list; }},
                      PageCase{"SeznamZvuku", "SeznamZvuku", "list19Zvuky", "edit19NovyZvuk",
                               " Seznam zvuků:", [](TNMediaList& l) -> ValueList& { return l.zvuky.list; }},
                      PageCase{"SeznamTitulku", "SeznamTitulku", "list20Titulky", "edit20NoveTitulky",
                               " Seznam titulků:", [](TNMediaList& l) -> ValueList& { return l.titulky.list; }}),
    CaseName());

}  // namespace
