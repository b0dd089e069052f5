/*
 * Checks the rows a filter tab shows and how they are sorted. rebuildRows asks one callback
 * whether an item passes and another for its identifier, then stores both identifier and index in
 * a row. sortRows reorders those rows later and reaches the items' data through the stored index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalogue/TNFiltr.h"

namespace {

std::vector<int32_t> ids(const TNFiltr& f) {
    std::vector<int32_t> out;
    for (const TNJedenFiltr& row : f.rows) out.push_back(row.id);
    return out;
}

TEST(TNFiltr, StartsAsANewTab) {
    const TNFiltr f;
    EXPECT_TRUE(f.rows.empty());
    EXPECT_TRUE(f.needsRebuild);
    EXPECT_EQ(f.selectedRow, 0);
    EXPECT_EQ(f.topRow, 0);
    EXPECT_FALSE(f.noRowHit);
    EXPECT_TRUE(f.includeAudio && f.includeVideo && f.includeBooks);
    EXPECT_EQ(f.loanFilter, 0);
    EXPECT_EQ(f.spare, 0);
}

TEST(TNFiltr, RebuildTakesThePassingItemsInOrderWithTheirIdsAndIndexes) {
    TNFiltr f;
    ASSERT_TRUE(f.rebuildRows(
        6, [](int32_t i) { return i % 2 == 1; }, [](int32_t i) { return 100 + i; }));
    EXPECT_EQ(f.rows, (std::vector<TNJedenFiltr>{{101, 1, 0}, {103, 3, 0}, {105, 5, 0}}));

    // A negative count is refused and the three rows stay, but a count of zero is valid and
    // empties the list.
    EXPECT_FALSE(f.rebuildRows(
        -1, [](int32_t) { return true; }, [](int32_t) { return 0; }));
    EXPECT_EQ(f.count(), 3);
    ASSERT_TRUE(f.rebuildRows(
        0, [](int32_t) { return true; }, [](int32_t) { return 0; }));
    EXPECT_EQ(f.count(), 0);
}

TEST(TNFiltr, SortKeepsEqualKeysInTheirOrderInBothDirections) {
    const std::vector<int32_t> keys = {2, 1, 2, 0, 1, 2, 0};
    TNFiltr f;
    ASSERT_TRUE(f.rebuildRows(
        static_cast<int32_t>(keys.size()), [](int32_t) { return true; }, [](int32_t i) { return i; }));
    const auto byKey = [&keys](const TNJedenFiltr& a, const TNJedenFiltr& b) {
        // Rows move during sorting, so the key is looked up by the stored index and not by the
        // row's position.
        const int32_t x = keys[static_cast<size_t>(a.index)], y = keys[static_cast<size_t>(b.index)];
        // Gives 1, 0 or -1 without a subtraction that could overflow.
        return (x > y) - (x < y);
    };
    f.sortRows(byKey, true);
    EXPECT_EQ(ids(f), (std::vector<int32_t>{3, 6, 1, 4, 0, 2, 5}));
    f.sortRows(byKey, false);
    // Descending order reverses the keys but not the ties: the rows with key 2 come first, still
    // as 0, 2, 5.
    EXPECT_EQ(ids(f), (std::vector<int32_t>{0, 2, 5, 1, 4, 3, 6}));
}

}  // namespace
