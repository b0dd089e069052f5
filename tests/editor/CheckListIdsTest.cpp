/*
 * Checks both directions between a record's identifiers and the ticks of a check list. The
 * fixture's removal leaves rows 0-2 holding identifiers 1, 3 and 4, so mixing up rows and
 * identifiers fails here.
 */
#include <gtest/gtest.h>

#include "catalogue/ValueLists.h"
#include "editor/CheckListIds.h"

namespace {

// A list of four entries with the identifiers 1-4, the second one then removed.
struct Lists : ::testing::Test {
    Lists() {
        for (const char* name : {"Rock", "Jazz", "Blues", "Pop"}) list.add(TNString(name));
        list.remove(1);  // Jazz, identifier 2
    }
    TNMediaKategorie list;
};

TEST_F(Lists, ChecksTheEntriesTheRecordNamesAndSkipsGoneOnes) {
    EXPECT_EQ(check_list_ids::checkedEntries(list, {4, 2, 1}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(check_list_ids::checkedEntries(list, {}), (std::vector<bool>{false, false, false}));
}

TEST_F(Lists, StoresTheCheckedIdentifiersInListOrder) {
    // The old identifiers are replaced, not merged: 4 goes although its entry still exists.
    TNIdList ids{4, 2, 1};
    ASSERT_TRUE(check_list_ids::storeChecked(list, {true, true, false}, ids));
    EXPECT_EQ(ids, (TNIdList{1, 3}));
    ASSERT_TRUE(check_list_ids::storeChecked(list, {false, false, false}, ids));
    EXPECT_TRUE(ids.empty());
}

}  // namespace
