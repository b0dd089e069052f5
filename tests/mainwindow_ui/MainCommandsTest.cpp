/*
 * Runs the record commands through the real window by key, mouse and action. A fake page opener
 * takes the place of the dialogs: it notes the page, kind and index, and can run a handler that
 * plays the user's part, such as leaving a chosen kind or a saved record in the shared objects.
 * Questions are answered from platform.answers and leave their captions in platform.messages. Each
 * test begins with open(), and rows follow the sorted list, so a row number can differ from a
 * record index.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "MainWindowFixture.h"
#include "core/Cp1250.h"
#include "mainwindow/RecordCommands.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/TfrmMain.h"

namespace {

// The window over a catalogue of named audio records, with the fake dialogs attached.
struct MainCommands : ::testing::Test, MainWindowFixture {
    // The records are put straight into the catalogue, so the list has to be rebuilt to show them.
    // Messages raised up to then are dropped, and a test sees only those it causes itself.
    void open(std::initializer_list<const char*> names) {
        window = std::make_unique<TfrmMain>(*objects);
        TNMediaList& l = list();
        l.newCatalogue();
        for (const char* name : names) l.record(l.addRecord(1)).Nazev = TNString(name);
        window->setPageOpener(&pages);
        window->show();
        window->rebuildHeaderAndList();
        platform.messages.clear();
    }
    CatalogueListView& view() { return window->listPanel().list(); }
    int rows() { return view().model()->rowCount(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint at = view().visualRect(view().model()->index(row, 0)).center();
        QTest::mouseClick(view().viewport(), Qt::LeftButton, modifiers, at);
    }
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        for (int row = 0; row < rows(); ++row)
            names.push_back(cp1250::toUtf8(list().record(view().tabs().recordIndexOfRow(row)).Nazev));
        return names;
    }

    FakePages pages;
    // Declared after the pages so that it is destroyed first and does not outlive the opener it
    // points to.
    std::unique_ptr<TfrmMain> window;
};

}  // namespace

TEST_F(MainCommands, F2ChoosesAKindThenOpensTheEditorOnANewRecord) {
    open({"A"});
    pages.behaviour["PridatZaznam"] = [this](int32_t, int32_t) { objects->global.chosenKind = 2; };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(view().viewport(), Qt::Key_F2);
    // The chosen kind 2 is handed on to the editor, and the index -1 stands for a record that does
    // not exist yet.
    EXPECT_EQ(pages.opened, (std::vector<FakePages::Opened>{{"PridatZaznam", 0, 0}, {"ZaznamAudioVideoKniha", 2, -1}}));

    // Closing the kind choice without a choice opens nothing more.
    pages.opened.clear();
    // This handler leaves chosenKind alone, so the check also shows that the 2 from the first
    // round is not used again.
    pages.behaviour["PridatZaznam"] = [](int32_t, int32_t) {};
    window->actions().pridatZaznam->trigger();
    EXPECT_EQ(pages.opened, (std::vector<FakePages::Opened>{{"PridatZaznam", 0, 0}}));
}

TEST_F(MainCommands, ASavedNewRecordIsSelectedWhereTheSortPutsIt) {
    open({"B", "D", "F"});
    clickRow(0);
    pages.behaviour["ZaznamAudioVideoKniha"] = [this](int32_t kind, int32_t) {
        list().record(list().addRecord(kind)).Nazev = "C";
        list().markChanged(true, true);
        objects->global.recordSaved = true;
    };
    window->actions().pridatAudio->trigger();
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"B", "C", "D", "F"}));
    // "C" was appended as record 3 but sorts between "B" and "D", so it stands in row 1.
    EXPECT_EQ(view().currentIndex().row(), 1);
    EXPECT_EQ(view().currentRecordIndex(), 3);
}

TEST_F(MainCommands, AFullCatalogueRefusesNewRecords) {
    open({"A"});
    // Filling the list to the limit directly makes the next record one too many. Both commands
    // must refuse before they open a page, hence two messages and no page.
    ASSERT_TRUE(list().resize(record_commands::kMaxRecords));
    window->actions().pridatZaznam->trigger();
    window->actions().pridatVideo->trigger();
    EXPECT_TRUE(pages.opened.empty());
    EXPECT_EQ(captions(platform), (std::vector<std::string>{"Nelze přidat další záznam", "Nelze přidat další záznam"}));
}

TEST_F(MainCommands, DeletedRowsMoveToTheRecycleBinAndCanBeRemovedForGood) {
    open({"A", "B", "C", "D"});
    ASSERT_EQ(rows(), 4);
    clickRow(0);
    // Control adds to the selection, so rows 0, 1 and 3 are chosen and "C" in row 2 stays. One key
    // press moves all three, without the question that removal for good asks.
    clickRow(1, Qt::ControlModifier);
    clickRow(3, Qt::ControlModifier);
    QTest::keyClick(view().viewport(), Qt::Key_Delete);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(shownNames(), std::vector<std::string>{"C"});

    window->actions().dalsiZalozka->trigger();
    window->actions().dalsiZalozka->trigger();
    ASSERT_EQ(list().currentView, TNMediaList::TabSmazane);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_TRUE(window->actions().obnovit->isEnabled());

    clickRow(1);
    // Row 1 of the bin is "B". After No all four records remain; after Yes the record leaves the
    // catalogue itself and the count drops to 3, which moving to the bin did not cause.
    platform.answers = {Platform::kNo};
    window->actions().vymazat->trigger();
    EXPECT_EQ(list().count(), 4);
    platform.answers = {Platform::kYes};
    window->actions().vymazat->trigger();
    EXPECT_EQ(list().count(), 3);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(captions(platform), (std::vector<std::string>{"Vymazání", "Vymazání"}));

    clickRow(0);
    window->actions().obnovit->trigger();
    EXPECT_EQ(shownNames(), std::vector<std::string>{"D"});
}

TEST_F(MainCommands, RestoreIsOfferedOnlyOnTheRecycleBin) {
    open({"A", "B"});
    clickRow(0);
    EXPECT_FALSE(window->actions().obnovit->isEnabled());
    // The tabs wrap round: two steps back from the first tab reach the same recycle bin as two
    // steps forward.
    window->listPanel().previousTab();
    window->listPanel().previousTab();
    EXPECT_TRUE(window->actions().obnovit->isEnabled());
}

TEST_F(MainCommands, DuplicateOfALentRecordIsNotLent) {
    open({"A"});
    TNMediaItem& source = list().record(0);
    source.Pujceno = true;
    source.IDPujcky = 5;  // no such loan exists in this catalogue
    clickRow(0);
    window->actions().duplikovat->trigger();
    ASSERT_EQ(list().count(), 2);
    // The repair of the lent flag happens on painting and not on duplication, so the last check
    // depends on this call.
    view().viewport()->grab();  // paints the copy's loan cell
    EXPECT_EQ(list().record(1).IDPujcky, -1);
    EXPECT_NE(list().record(1).ID, list().record(0).ID);
    EXPECT_FALSE(list().record(1).Pujceno);  // repaired when its loan cell was shown
}

TEST_F(MainCommands, DoubleClickOpensTheRowOrStartsANewRecord) {
    open({"A", "B"});
    const QPoint onRow = view().visualRect(view().model()->index(1, 0)).center();
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, onRow);
    ASSERT_FALSE(pages.opened.empty());
    EXPECT_EQ(pages.opened.back(), (FakePages::Opened{"ZaznamAudioVideoKniha", 1, 1}));

    pages.opened.clear();
    // Five pixels above the bottom edge is well below the two rows, so the click meets no record.
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, QPoint(20, view().viewport()->height() - 5));
    ASSERT_FALSE(pages.opened.empty());
    EXPECT_EQ(pages.opened.front().page, "PridatZaznam");
}

TEST_F(MainCommands, SelectionCommandsFollowTheRow) {
    open({});
    MainActions& a = window->actions();
    for (QAction* action : {a.upravitZaznam, a.vymazat, a.duplikovat, a.pujcitVratit})
        EXPECT_FALSE(action->isEnabled());
    window->actions().pujcitVratit->trigger();
    EXPECT_TRUE(pages.opened.empty());
}
