/*
 * Tests the editor's check lists, from categories to regions, where the screen shows rows but the
 * record stores identifiers. Ticks are set by row, saved, compared with the identifiers of the
 * value list and read back by opening the editor again. The button beside a list opens a page for
 * its values above the editor; here a test page is registered under that page's name before edit
 * runs, and it closes itself.
 */
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/platform/qt/QtText.h"
#include "support/CaseName.h"

namespace {

using Editor = EditorFixture;

// Describes one check list. The two functions lead to its values in the catalogue and to its
// identifiers in a record. For sounds, subtitles and regions the latter goes through video(),
// which is why the tests use records of kind 2.
struct ListCase {
    std::string name;
    const char* control;
    std::function<ValueList&(TNMediaList&)> valueList;
    std::function<const TNIdList&(const TNMediaItem&)> ids;
    const char* editButton;
    const char* page;
};

class CheckLists : public EditorFixture, public ::testing::WithParamInterface<ListCase> {};

// Rows 3 and 0 ticked, then 3 unticked and 1 ticked: the record names entries 0 and 1.
TEST_P(CheckLists, StoreTheTickedEntriesInListOrder) {
    const ListCase& c = GetParam();
    const int32_t index = add(2, "Film");
    ValueList& values = c.valueList(list());
    // Tops the list up to four entries, since row 3 is used below. A list that already has four or
    // more stays as it is.
    for (const char* name : {"první", "druhé", "třetí", "čtvrté"})
        if (values.count() < 4) values.add(cz(name));
    edit(2, index, [&](TfrmUnidlg& d) {
        auto* checks = child<QListWidget>(d, c.control);
        // A failed ASSERT inside the lambda leaves only the lambda, before any row is toggled or
        // the save button clicked; the test itself goes on.
        ASSERT_EQ(checks->count(), values.count());
        EXPECT_EQ(checks->item(2)->text(), toQString(values.at(2).name));
        for (int row : {3, 0, 3, 1}) toggleRow(checks, row);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    EXPECT_EQ(c.ids(list().record(index)), (TNIdList{values.idAt(0), values.idAt(1)}));

    std::vector<int> shown;
    // Opens the record a second time, so these ticks come from the stored identifiers and not from
    // the clicks above.
    edit(2, index, [&](TfrmUnidlg& d) { shown = checkedRows(child<QListWidget>(d, c.control)); });
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
}

TEST_P(CheckLists, EditButtonOpensTheValueListsPageOnTop) {
    const ListCase& c = GetParam();
    int openedAtLevel = -1;
    addTestPage(c.page, [&](TestPage& page) {
        openedAtLevel = page.context().dialog.level();
        // The page is closed by a zero timer and not at once, because onActivate comes before the
        // page's dialog runs its event loop. Passing &p as the context drops the call if the page
        // is destroyed first.
        page.onActivate = [](TestPage& p) { QTimer::singleShot(0, &p, [&p] { p.context().dialog.btnZavritClick(); }); };
    });
    edit(2, -1, [&](TfrmUnidlg& d) {
        // The button's object name is the list's name plus "Upravit", for example
        // "chlist15KategorieUpravit".
        auto* button = child<QPushButton>(d, (std::string(c.control) + "Upravit").c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.editButton));
        button->click();
    });
    // The editor is at level 0, so a page opened on top of it reports 1.
    EXPECT_EQ(openedAtLevel, 1);
    EXPECT_TRUE(platform.messages.empty());
}

// The explicit return types are needed. Without them the lambdas would return copies, and a
// reference to such a copy would not lead to the catalogue's own list or the record's identifiers.
INSTANTIATE_TEST_SUITE_P(
    Lists, CheckLists,
    ::testing::Values(
        ListCase{"Kategorie", "chlist15Kategorie", [](TNMediaList& l) -> ValueList& { return l.kategorie.list; },
                 [](const TNMediaItem& r) -> const TNIdList& { return r.Kategorie; }, "Upravit kategorie", "Kategorie"},
        ListCase{"KlicovaSlova", "chlist15KlicovaSlova", [](TNMediaList& l) -> ValueList& { return l.keywords.list; },
                 [](const TNMediaItem& r) -> const TNIdList& { return r.Keywords; }, "Upravit klíčová slova",
                 "KlicovaSlova"},
        ListCase{"Zvuky", "chlist15VideoZvuky", [](TNMediaList& l) -> ValueList& { return l.zvuky.list; },
                 [](const TNMediaItem& r) -> const TNIdList& { return r.video()->Zvuky; }, "Upravit zvukové stopy",
                 "SeznamZvuku"},
        ListCase{"Titulky", "chlist15VideoTitulky", [](TNMediaList& l) -> ValueList& { return l.titulky.list; },
                 [](const TNMediaItem& r) -> const TNIdList& { return r.video()->Titulky; }, "Upravit titulky",
                 "SeznamTitulku"},
        ListCase{"Regiony", "chlist15VideoRegiony", [](TNMediaList& l) -> ValueList& { return l.regiony.list; },
                 [](const TNMediaItem& r) -> const TNIdList& { return r.video()->Regiony; }, "Upravit regiony",
                 "SeznamRegionu"}),
    CaseName());

// Categories ticked, then one of them deleted on the categories page opened from the editor:
// the list is filled again and the remaining ticks come back from the record.
TEST_F(Editor, TheCheckListIsFilledAgainAfterItsPage) {
    addTestPage("Kategorie", [this](TestPage& page) {
        page.onActivate = [this](TestPage& p) {
            list().kategorie.list.remove(1);
            // Closed once its dialog runs, as a user would.
            QTimer::singleShot(0, &p, [&p] { p.context().dialog.btnUlozitClick(); });
        };
    });
    const int32_t rowsBefore = list().kategorie.list.count();
    // Read before anything is removed: once entry 1 is gone, this text is expected in row 1.
    const QString third = toQString(list().kategorie.list.at(2).name);
    std::vector<int> ticked;
    int rowsAfter = 0;
    QString secondRow;
    const int32_t index = add(1, "Deska");
    edit(1, index, [&](TfrmUnidlg& d) {
        auto* checks = child<QListWidget>(d, "chlist15Kategorie");
        // Rows 0, 1 and 2 are ticked and entry 1 is then removed. The old row 2 becomes row 1, so
        // the remaining ticks are 0 and 1.
        for (int row : {0, 1, 2}) toggleRow(checks, row);
        // Returns only after the page has closed, so the list can be read on the next line.
        child<QPushButton>(d, "chlist15KategorieUpravit")->click();
        rowsAfter = checks->count();
        secondRow = checks->item(1)->text();
        ticked = checkedRows(checks);
    });
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(rowsAfter, rowsBefore - 1);
    EXPECT_EQ(secondRow, third);
    EXPECT_EQ(ticked, (std::vector<int>{0, 1}));
}

}  // namespace
