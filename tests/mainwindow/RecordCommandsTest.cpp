/*
 * Checks deleting, restoring and duplicating records, and the limit on their number. The commands
 * work on the record list with explicit indexes and talk to the user through the platform object,
 * which in these tests hands out prepared answers and records the messages shown. What deleting
 * does depends on the list's current view: in an ordinary tab it flags records as deleted, in the
 * recycle bin it removes them after a question. Tests therefore set the view before they call a
 * command.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CatalogueFixture.h"
#include "mainwindow/RecordCommands.h"

namespace rc = record_commands;

namespace {

// Starts each test with five records, A to E, at indexes 0 to 4. The two helpers read the list
// afresh on each call, so a result can be compared as a whole and an unwanted change to a
// neighbouring record shows up as well.
struct RecordCommandsTest : ::testing::Test, CatalogueFixture {
    RecordCommandsTest() {
        for (const char* name : {"A", "B", "C", "D", "E"}) add(1, name);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (int32_t i = 0; i < doc.list.count(); ++i) all.emplace_back(doc.list.view(i).Nazev().view());
        return all;
    }
    std::vector<bool> deleted() const {
        std::vector<bool> all;
        for (int32_t i = 0; i < doc.list.count(); ++i) all.push_back(doc.list.view(i).Smazano());
        return all;
    }
};

}  // namespace

TEST_F(RecordCommandsTest, DeletingOutsideTheRecycleBinMovesRecordsThereWithoutAQuestion) {
    const std::vector<int32_t> marked{0, 2, 4};
    // Cleared first, because the flag must be seen to come from the deletion and not from filling
    // the list.
    doc.list.modified = false;
    EXPECT_TRUE(rc::deleteRecords(doc.list, marked, platform));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(deleted(), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(doc.list.modified);
    // The recycle bin's rows are now out of date, so that view has to be rebuilt before it is
    // shown.
    EXPECT_TRUE(doc.list.views[TNMediaList::TabSmazane].needsRebuild);
}

TEST_F(RecordCommandsTest, DeletingInTheRecycleBinAsksAndRemovesExactlyTheMarked) {
    doc.list.currentView = TNMediaList::TabSmazane;
    for (int32_t i = 0; i < doc.list.count(); ++i) doc.list.record(i).Smazano = true;
    doc.list.setToBeRemoved(3, true);  // a stale mark from before must not count
    const std::vector<int32_t> marked{1, 2};

    // Refusing the question must leave the list at five records, and the same marked indexes are
    // then used again for the accepted run.
    platform.answers = {Platform::kNo};
    EXPECT_FALSE(rc::deleteRecords(doc.list, marked, platform));
    EXPECT_EQ(doc.list.count(), 5);

    platform.answers = {Platform::kYes};
    EXPECT_TRUE(rc::deleteRecords(doc.list, marked, platform));
    // Sorted before comparing, so the test checks which records survive and not the order that
    // removal leaves them in.
    auto kept = names();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"A", "D", "E"}));
    // Two messages in total: one question for the refused attempt and one for the accepted
    // attempt.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].caption, "Vymazání");
}

TEST_F(RecordCommandsTest, RefusalsAreTold) {
    struct Case {
        const char* name;
        int32_t tab;
        std::vector<int32_t> marked;
        bool restore;
        const char* message;
    };
    // Each refusal gives exactly one error message and returns false. The last case uses tab 2,
    // the recycle bin, so that it passes the check of the tab and reaches the check for marked
    // records.
    for (const Case& c :
         {Case{"delete, nothing marked", 0, {}, false, "Není vybrána žádná položka k označení!"},
          Case{"restore from another tab", 0, {1}, true, "Položky lze obnovovat pouze ze záložky Smazané!"},
          Case{"restore, nothing marked", 2, {}, true, "Není vybrána žádná položka k obnovení!"}}) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        doc.list.currentView = c.tab;
        const bool done = c.restore ? rc::restoreRecords(doc.list, c.marked, platform)
                                    : rc::deleteRecords(doc.list, c.marked, platform);
        EXPECT_FALSE(done);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].caption, "Chyba");
    }
    // After the three refusals no record may have been flagged as deleted.
    EXPECT_EQ(deleted(), std::vector<bool>(5, false));
}

TEST_F(RecordCommandsTest, RestoringBringsRecordsBack) {
    doc.list.currentView = TNMediaList::TabSmazane;
    // Two records are in the bin but just index 3 is marked, so index 1 must still be deleted
    // afterwards.
    for (int32_t i : {1, 3}) doc.list.record(i).Smazano = true;
    const std::vector<int32_t> marked{3};
    EXPECT_TRUE(rc::restoreRecords(doc.list, marked, platform));
    EXPECT_EQ(deleted(), (std::vector<bool>{false, true, false, false, false}));
}

// A loan belongs to one record. The copy takes over the name and the code but gets an ID of its
// own and the loan ID -1, while the original keeps loan 7.
TEST_F(RecordCommandsTest, DuplicateOfALentRecordHasNoLoanOfItsOwn) {
    TNMediaItem& source = doc.list.record(1);
    source.Pujceno = true;
    source.IDPujcky = 7;
    source.Kod = "K-1";
    const int32_t copy = rc::duplicateRecord(doc.list, 1, platform);
    ASSERT_EQ(copy, 5);
    // Both records are looked up by index from here on, so the checks do not depend on the earlier
    // reference staying valid once the list has grown.
    const TNMediaItem& duplicate = doc.list.record(copy);
    EXPECT_NE(duplicate.ID, doc.list.record(1).ID);
    EXPECT_EQ(duplicate.IDPujcky, -1);
    EXPECT_EQ(duplicate.Nazev.view(), "B");
    EXPECT_EQ(duplicate.Kod.view(), "K-1");
    EXPECT_EQ(doc.list.record(1).IDPujcky, 7);

    // Index -1 means that nothing is selected: the result is -1 again, with a message.
    EXPECT_EQ(rc::duplicateRecord(doc.list, -1, platform), -1);
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, "Není vybrána položka k duplikaci!");
}

TEST_F(RecordCommandsTest, TheCatalogueHoldsAtMostOneHundredThousandRecords) {
    // One below the limit there is still room for a last record; at the limit itself the check
    // refuses and explains why.
    ASSERT_TRUE(doc.list.resize(rc::kMaxRecords - 1));
    EXPECT_TRUE(rc::hasRoomForRecord(doc.list, platform));
    ASSERT_TRUE(doc.list.resize(rc::kMaxRecords));
    EXPECT_FALSE(rc::hasRoomForRecord(doc.list, platform));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Nelze přidat další záznam");
    EXPECT_NE(platform.messages[0].text.find("Maximální počet záznamů je 100000."), std::string::npos);
    // Duplicating applies no such check.
    EXPECT_GE(rc::duplicateRecord(doc.list, 0, platform), 0);
}
