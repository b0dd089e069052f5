/*
 * Checks sorting a cast by either of its two text fields under a custom character order. Casts are
 * converted to and from plain pairs so that whole results can be compared, first with fixed lists
 * and then with a simple neighbour-swapping sort on random data.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/TNMediaVideo.h"

namespace {

// Every non-zero byte in byte order, except that 'b' sorts before 'a'; the zero byte is not
// in the table, so a text sorts before the longer texts it begins.
CharacterOrder bBeforeA() {
    std::array<uint8_t, CharacterOrder::kTableSize> table{};
    // Position i holds byte i + 1, so 'a' sits at 'a' - 1, which the swap below relies on. Past
    // the 255 non-zero values the table is filled with 1, as zero must not appear.
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i < 255 ? i + 1 : 1);
    std::swap(table['a' - 1], table['b' - 1]);
    CharacterOrder order;
    order.setTable(table);
    return order;
}

using Cast = std::vector<std::pair<std::string, std::string>>;  // Herec, Postava

TNMediaVideoPostavy castOf(const Cast& people) {
    TNMediaVideoPostavy cast;
    for (const auto& [herec, postava] : people) {
        const int32_t i = cast.add();
        cast[i].Herec = TNString(herec);
        cast[i].Postava = TNString(postava);
    }
    return cast;
}

Cast peopleOf(const TNMediaVideoPostavy& cast) {
    Cast out;
    for (int32_t i = 0; i < cast.count(); ++i) out.emplace_back(cast[i].Herec.view(), cast[i].Postava.view());
    return out;
}

TEST(CastSort, SortsByTheChosenFieldAndKeepsEqualNamesInOrder) {
    const Cast people = {{"a", "4"}, {"ab", "1"}, {"b", "3"}, {"a", "2"}, {"b", "1"}};
    struct Case {
        int selector;
        Cast expected;
    };
    // Equal names show stability: "b" keeps 3 before 1 and "a" keeps 4 before 2. "ab" follows "a",
    // which it begins with. Selectors 0 and 3 name no field and leave the order alone.
    const Case cases[] = {
        {TNMediaVideoPostavy::kSortByHerec, {{"b", "3"}, {"b", "1"}, {"a", "4"}, {"a", "2"}, {"ab", "1"}}},
        {TNMediaVideoPostavy::kSortByPostava, {{"ab", "1"}, {"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}}},
        {0, people},
        {3, people},
    };
    for (const Case& c : cases) {
        TNMediaVideoPostavy cast = castOf(people);
        cast.sortBy(c.selector, bBeforeA());
        EXPECT_EQ(peopleOf(cast), c.expected) << "selector " << c.selector;
    }
}

// Neighbours swap while the first compares greater, until a pass swaps nothing.
Cast bubbleSortByHerec(Cast people, const CharacterOrder& order) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < people.size(); ++i) {
            // Only a strictly greater name moves, so equal ones never pass each other; with >= the
            // loop would not end on duplicates.
            if (order.compare(people[i].first, people[i + 1].first) > 0) {
                std::swap(people[i], people[i + 1]);
                swapped = true;
            }
        }
    }
    return people;
}

TEST(CastSort, GivesTheSameOrderAsSwappingNeighbours) {
    const CharacterOrder order = bBeforeA();
    // A fixed seed repeats the same casts on each run, so a failing round can be reproduced.
    std::mt19937 rng(42);
    const std::vector<std::string> names = {"", "a", "b", "ab", "ba", "abc", "B", "aa"};
    for (int round = 0; round < 20; ++round) {
        Cast people;
        const size_t n = 1 + rng() % 300;
        // Eight names over up to 300 people give many duplicates, and the running number as second
        // field reveals any change of order among them.
        for (size_t i = 0; i < n; ++i) people.emplace_back(names[rng() % names.size()], std::to_string(i));
        TNMediaVideoPostavy cast = castOf(people);
        cast.sortBy(TNMediaVideoPostavy::kSortByHerec, order);
        EXPECT_EQ(peopleOf(cast), bubbleSortByHerec(people, order)) << "round " << round;
    }
}

}  // namespace
