/*
 * Checks the rows that the loan overview builds from the loan array: their order, their filter,
 * when they are rebuilt and how a row leads back to its loan. The LoansView tests fill the array,
 * set the column flags or the filter, call rebuildView and read the ids back from the view's rows.
 * SortKeys checks the comparison behind a single column without building a view. OverviewSort ties
 * the two together by comparing whole views over 400 loans with a plain bubble sort that uses the
 * same comparison. A change to the columns or the filter must be followed by markViewsStale, since
 * a rebuild leaves a view that is not marked as it is.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LoanBuilders.h"
#include "catalogue/ColumnKind.h"
#include "lending/LoanSortKeys.h"
#include "lending/TNMediaPujcky.h"
#include "support/FakePlatform.h"

namespace {

// Every byte but zero in byte order, so texts sort as their bytes do and a prefix sorts first.
CharacterOrder byteOrder() {
    std::array<uint8_t, CharacterOrder::kTableSize> table{};
    // Index 0 gets 1 and index 254 gets 255. At index 255, i + 1 would be 256, which a uint8_t
    // wraps to 0, so an entry there gets 1 instead and no entry of the table is 0.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i < 255 ? i + 1 : 1);
    CharacterOrder order;
    order.setTable(table);
    return order;
}

// Reads the ids in row order from the view and not from the array, so the result is as old as the
// last rebuild.
std::vector<int32_t> viewIds(const TNMediaPujcky& loans) {
    std::vector<int32_t> ids;
    for (const TNJedenFiltr& row : loans.view.rows) ids.push_back(row.id);
    return ids;
}

// Leaves exactly one column flagged, as the old flag would otherwise compete with the new one. The
// ASSERT leaves just this helper when the column is missing; the calling test runs on.
void sortBy(TNMediaPujcky& loans, ColumnKind kind, bool ascending) {
    for (TNSloupec& c : loans.overviewColumns.columns()) c.sortedBy = false;
    const int32_t index = loans.overviewColumns.indexOf(columnKindName(kind));
    ASSERT_GE(index, 0) << columnKindName(kind);
    TNSloupec& column = loans.overviewColumns[index];
    column.sortedBy = true;
    column.ascending = ascending;
    // The flags are set directly on the columns, so the view has to be marked by hand or the next
    // rebuild would keep the old order.
    loans.markViewsStale();
}

// GoogleTest makes a new fixture for each test, so the loans, the columns' flags and the recorded
// messages of one test never reach another.
class LoansView : public ::testing::Test {
protected:
    // Returns the new loan's id, which is what the view's rows carry. The index from add() serves
    // just to reach the loan here, as removing loans can shift it.
    int32_t addLoan(const char* name, TNDatumCas due, bool returned = false) {
        const int32_t i = loans.add();
        loans[i].name = name;
        loans[i].due = due;
        loans[i].returned = returned;
        return loans[i].id;
    }

    bool rebuild() { return loans.rebuildView(platform, order); }

    CharacterOrder order = byteOrder();
    FakePlatform platform;
    TNMediaPujcky loans;
};

// Creation order must hold among equal dates in a descending sort too. Sorting ascending and then
// reversing would give e, d, b, c, a; the expected order keeps b before d and a before c.
TEST_F(LoansView, SortedByDueDescendingPutsTheLatestFirstAndKeepsCreationOrderOfEqualDates) {
    const int32_t a = addLoan("a", day(1, 3, 2024));
    const int32_t b = addLoan("b", day(9, 3, 2024));
    const int32_t c = addLoan("c", day(1, 3, 2024));
    const int32_t d = addLoan("d", day(9, 3, 2024));
    const int32_t e = addLoan("e", day(1, 1, 2025));
    sortBy(loans, ColumnKind::MaVratitDne, false);

    ASSERT_TRUE(rebuild());
    EXPECT_EQ(viewIds(loans), (std::vector<int32_t>{e, b, d, a, c}));
    EXPECT_FALSE(loans.view.needsRebuild);
}

// Filter 0 takes all loans, 1 those not returned and 2 the returned ones. The loans share one due
// date and were added in name order, so the expected ids are in creation order in each case.
TEST_F(LoansView, LoanFilterTakesAllNotReturnedOrReturnedLoans) {
    const int32_t a = addLoan("a", day(1, 3, 2024), true);
    const int32_t b = addLoan("b", day(1, 3, 2024), false);
    const int32_t c = addLoan("c", day(1, 3, 2024), true);
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {{0, {a, b, c}}, {1, {b}}, {2, {a, c}}};
    for (const auto& [filter, expected] : cases) {
        loans.view.loanFilter = filter;
        // Writing loanFilter marks nothing by itself; without this call the second and third cases
        // would still see the rows of the first.
        loans.markViewsStale();
        ASSERT_TRUE(rebuild());
        EXPECT_EQ(viewIds(loans), expected) << "filter " << filter;
    }
}

TEST_F(LoansView, WithoutASortedColumnSortsByNameAscendingAndMarksThatColumn) {
    // Added in reverse name order, so that the array order cannot pass for the sorted one.
    const int32_t b = addLoan("b", {});
    const int32_t a = addLoan("a", {});
    for (TNSloupec& c : loans.overviewColumns.columns()) c.sortedBy = false;
    TNSloupec& name = loans.overviewColumns[loans.overviewColumns.indexOf("slNazev")];
    // Set against the expected outcome, to show that the fallback also resets the direction and
    // does not merely flag the column.
    name.ascending = false;

    ASSERT_TRUE(rebuild());
    EXPECT_EQ(viewIds(loans), (std::vector<int32_t>{a, b}));
    // `name` refers to the column inside overviewColumns, so it shows what the rebuild wrote
    // there.
    EXPECT_TRUE(name.sortedBy);
    EXPECT_TRUE(name.ascending);
}

// Both the name and the due date would put a before z, so the order z, a can come only from
// leaving the rows unsorted.
TEST_F(LoansView, AColumnWithoutASortKeyKeepsTheArrayOrder) {
    const int32_t z = addLoan("z", day(9, 9, 2024));
    const int32_t a = addLoan("a", day(1, 1, 2024));
    for (ColumnKind kind : {ColumnKind::Ulice, ColumnKind::Kod, ColumnKind::Email}) {
        sortBy(loans, kind, true);
        ASSERT_TRUE(rebuild());
        EXPECT_EQ(viewIds(loans), (std::vector<int32_t>{z, a})) << columnKindName(kind);
    }
}

TEST_F(LoansView, RowsLeadToTheirLoansOnlyWhileTheViewIsCurrent) {
    addLoan("a", {});
    const int32_t b = addLoan("b", {});
    ASSERT_TRUE(rebuild());
    ASSERT_NE(loans.loanOfRow(1), nullptr);
    EXPECT_EQ(loans.loanOfRow(1)->id, b);
    // With two rows the valid range is 0 to 1, so 2 is the first row past the end. Both ends
    // answer null instead of reading outside the rows.
    EXPECT_EQ(loans.loanOfRow(2), nullptr);
    EXPECT_EQ(loans.loanOfRow(-1), nullptr);

    // Removing the loan at index 0 moves b there from index 1. The old rows still describe two
    // loans, so even a row number in range must answer null until the rebuild.
    loans[0].removalMark = true;
    loans.removeMarked();
    EXPECT_EQ(loans.loanOfRow(0), nullptr);  // stale rows must not reach a moved or freed loan
    ASSERT_TRUE(rebuild());
    EXPECT_EQ(loans.loanOfRow(0)->id, b);
}

// Adding a loan marks the view, so the flag is cleared by hand to get a view that looks current
// over two loans. The rebuild still answers true but keeps its single row.
TEST_F(LoansView, IsRebuiltOnlyWhenMarked) {
    addLoan("a", {});
    ASSERT_TRUE(rebuild());
    addLoan("b", {});
    loans.view.needsRebuild = false;  // as if nothing had changed
    ASSERT_TRUE(rebuild());
    EXPECT_EQ(loans.view.count(), 1);
    EXPECT_TRUE(platform.messages.empty());
}

// The two loans differ only in the column's key, the first one's key being the smaller.
struct KeyCase {
    const char* name;
    ColumnKind column;
    // A plain function pointer, so the lambdas given below must not capture anything.
    void (*setKeys)(TNMediaPujcka& smaller, TNMediaPujcka& larger);
};

class SortKeys : public ::testing::TestWithParam<KeyCase> {};

// Tests the sign in both directions as well as equality, because a sort relies on compare(a, b)
// and compare(b, a) being opposite.
TEST_P(SortKeys, CompareTheColumnsKey) {
    const CharacterOrder order = byteOrder();
    TNMediaPujcka smaller, larger;
    GetParam().setKeys(smaller, larger);
    const auto compare = loanKeyCompare(GetParam().column, order);
    // The result is an optional, so it has to be checked before it is dereferenced below.
    ASSERT_TRUE(compare.has_value());
    EXPECT_LT((*compare)(smaller, larger), 0);
    EXPECT_GT((*compare)(larger, smaller), 0);
    EXPECT_EQ((*compare)(smaller, smaller), 0);
}

INSTANTIATE_TEST_SUITE_P(Overview, SortKeys,
                         ::testing::Values(KeyCase{"Typ", ColumnKind::Typ,
                                                   [](auto& s, auto& l) {
                                                       s.kind = 1;
                                                       l.kind = 3;
                                                   }},
                                           KeyCase{"Nazev", ColumnKind::Nazev,
                                                   [](auto& s, auto& l) {
                                                       // A name that is a prefix of another sorts before
                                                       // it, which a comparison stopping at the shorter
                                                       // length would report as equal.
                                                       s.name = "Ab";
                                                       l.name = "Abc";
                                                   }},
                                           KeyCase{"Nazev2", ColumnKind::Nazev2,
                                                   [](auto& s, auto& l) {
                                                       // Nazev2 sorts by the same name field as Nazev.
                                                       s.name = "A";
                                                       l.name = "B";
                                                   }},
                                           KeyCase{"PujcenoDne", ColumnKind::PujcenoDne,
                                                   [](auto& s, auto& l) {
                                                       // 2.1. comes before 1.2. although its day is the
                                                       // greater, so the month must weigh more than the
                                                       // day.
                                                       s.lentOn = day(2, 1, 2024);
                                                       l.lentOn = day(1, 2, 2024);
                                                   }},
                                           KeyCase{"MaVratitDne", ColumnKind::MaVratitDne,
                                                   [](auto& s, auto& l) {
                                                       // Day and month are both greater in the earlier
                                                       // date, so the year must weigh the most.
                                                       s.due = day(31, 12, 2023);
                                                       l.due = day(1, 1, 2024);
                                                   }},
                                           KeyCase{"VracenoDne", ColumnKind::VracenoDne,
                                                   [](auto& s, auto& l) {
                                                       s.returnedOn = day(1, 1, 2024);
                                                       l.returnedOn = day(2, 1, 2024);
                                                   }},
                                           KeyCase{"CenaPujcky", ColumnKind::CenaPujcky,
                                                   [](auto& s, auto& l) {
                                                       // 65535 read as a signed 16-bit number would be -1
                                                       // and sort before 99.
                                                       s.fee = 99;
                                                       l.fee = 65535;
                                                   }},
                                           KeyCase{"CeleJmeno", ColumnKind::CeleJmeno,
                                                   [](auto& s, auto& l) {
                                                       s.borrower.fullName = "Adam";
                                                       l.borrower.fullName = "Eva";
                                                   }},
                                           KeyCase{"CisloPrukazu", ColumnKind::CisloPrukazu,
                                                   [](auto& s, auto& l) {
                                                       s.borrower.idCard = "111";
                                                       l.borrower.idCard = "222";
                                                   }}),
                         [](const auto& c) { return std::string(c.param.name); });

// The lists' traditional sort: at most rows + 1 passes of neighbour swaps on a strict
// violation, ending early after a pass without a swap.
std::vector<int32_t> bubbleSortedIds(const TNMediaPujcky& loans, const LoanCompare& compare, bool ascending) {
    // Sorts positions in the array and leaves the loans where they are; the ids are looked up at
    // the end.
    std::vector<int32_t> order;
    for (int32_t i = 0; i < loans.count(); ++i) order.push_back(i);
    for (size_t pass = 0; pass <= order.size(); ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            const int c = compare(loans[order[i]], loans[order[i + 1]]);
            // Equal keys give c == 0, which is no violation in either direction, so such
            // neighbours are never swapped and keep their creation order.
            if (ascending ? c > 0 : c < 0) {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    std::vector<int32_t> ids;
    for (int32_t i : order) ids.push_back(loans[i].id);
    return ids;
}

// 400 loans share a handful of values per key, for example three kinds, so nearly every comparison
// also tests how ties are kept.
TEST(OverviewSort, GivesTheBubbleSortsOrderOnManyEqualKeys) {
    const CharacterOrder order = byteOrder();
    FakePlatform platform;
    TNMediaPujcky loans;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t range) {
        // Unsigned arithmetic wraps by definition, and with the fixed seed each run gets the same
        // loans.
        seed = seed * 1103515245u + 12345u;
        // Takes the upper half because the low bits of such a generator repeat after short
        // periods. The result lies between 0 and range - 1.
        return static_cast<uint16_t>((seed >> 16) % range);
    };
    const char* names[] = {"Beta", "Alfa", "Alfa2", "Gama"};
    for (int i = 0; i < 400; ++i) {
        TNMediaPujcka& l = loans[loans.add()];
        l.kind = 1 + next(3);
        l.name = names[next(4)];
        l.lentOn = day(static_cast<uint16_t>(1 + next(3)), 1, 2024);
        l.due = day(static_cast<uint16_t>(1 + next(4)), 2, 2024);
        l.returnedOn = day(1, static_cast<uint16_t>(1 + next(2)), 2024);
        l.fee = next(3) * 100;
        l.borrower.fullName = names[next(4)];
        l.borrower.idCard = names[next(2)];
    }
    const ColumnKind columns[] = {ColumnKind::Typ,         ColumnKind::Nazev,       ColumnKind::PujcenoDne,
                                  ColumnKind::MaVratitDne, ColumnKind::VracenoDne,  ColumnKind::CenaPujcky,
                                  ColumnKind::CeleJmeno,   ColumnKind::CisloPrukazu};
    for (ColumnKind column : columns) {
        for (bool ascending : {true, false}) {
            sortBy(loans, column, ascending);
            ASSERT_TRUE(loans.rebuildView(platform, order));
            // Dereferencing is valid because each column listed above has a key; one without, such
            // as Ulice, must not be added to the list.
            EXPECT_EQ(viewIds(loans), bubbleSortedIds(loans, *loanKeyCompare(column, order), ascending))
                << columnKindName(column) << (ascending ? " ascending" : " descending");
        }
    }
}

}  // namespace
