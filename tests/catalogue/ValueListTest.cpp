/*
 * Checks the named value lists: their defaults, stored blocks, sorting, searching and numbering.
 * One set of tests runs over all five list types, with the differences held in a small table of
 * defaults; the rest look at one list in detail. The counter for the next identifier ties
 * everything together: adding and resetting take numbers from it, while copies and stored blocks
 * carry it along, so a removed entry's number is not given again. Handwritten blocks let the tests
 * feed in headers that contradict their entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ValueLists.h"
#include "core/Cp1250.h"
#include "core/FieldIO.h"

namespace {

using Bytes = std::vector<uint8_t>;

// EXPECT is used because ASSERT needs a function that returns void. After a failed load the order
// is still returned, and the tests that use it go on.
CharacterOrder realOrder() {
    CharacterOrder order;
    EXPECT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
    return order;
}

Bytes blockOf(const ValueList& list) {
    MemoryOutput out;
    FieldWriter w(out);
    list.write(w);
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

// Builds a stored block by hand. The count is passed separately from the entries, so a block can
// claim more entries than it has; the same goes for a counter below the identifiers in use.
Bytes block(uint16_t version, uint32_t count, uint32_t next, const std::vector<std::pair<int32_t, TNString>>& entries) {
    MemoryOutput out;
    FieldWriter w(out);
    w.u2(version);
    w.u4(count);
    w.u4(next);
    for (const auto& [id, name] : entries) {
        w.i4(id);
        w.text8(name);
    }
    return out.bytes();
}

bool readBlock(ValueList& list, const Bytes& bytes) {
    MemoryInput in(bytes);
    FieldReader r(in);
    return list.read(r);
}

std::vector<int32_t> idsOf(const ValueList& list) {
    std::vector<int32_t> ids;
    for (const ValueListEntry& e : list.entries()) ids.push_back(e.identifier);
    return ids;
}

// The names are kept in code page 1250, so they are converted to UTF-8 to match the literals in
// this source.
std::vector<std::string> namesOf(const ValueList& list) {
    std::vector<std::string> names;
    for (const ValueListEntry& e : list.entries()) names.push_back(cp1250::toUtf8(e.name));
    return names;
}

// Gives -1 for a missing name. In a "less than" check that would count as coming first, so both
// names have to be among the defaults.
int32_t indexOfName(const ValueList& list, std::string_view utf8) {
    const auto names = namesOf(list);
    const auto it = std::find(names.begin(), names.end(), utf8);
    return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

// What each list holds right after a reset, and whether that order is sorted by name.
struct Defaults {
    int32_t count;
    bool sorted;
};
// A list type without a specialization of its own would get a count of 0 and unsorted, so a new
// type in ListTypes needs its line here.
template <class List>
constexpr Defaults kDefaults{};
template <>
constexpr Defaults kDefaults<TNMediaKategorie>{77, true};
template <>
constexpr Defaults kDefaults<TNMediaKeyWords>{0, false};
template <>
constexpr Defaults kDefaults<TNMediaVideoRegiony>{8, false};
template <>
constexpr Defaults kDefaults<TNMediaVideoZvuky>{18, false};
template <>
constexpr Defaults kDefaults<TNMediaVideoTitulky>{8, true};

template <class List>
class EveryValueList : public testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so every test starts with a freshly
    // loaded order and an empty list.
    const CharacterOrder order_ = realOrder();
    const Defaults expected_ = kDefaults<List>;
    List list_;

    // The defaults plus a few added entries, so even the keywords have something to lose.
    void fill() {
        // A failed ASSERT leaves only fill(), not the test that called it.
        ASSERT_TRUE(list_.resetToDefaults(order_));
        // Six names are enough for the keywords, which have no defaults, to reach identifier 5,
        // which a later test removes.
        for (const char* name : {"Jedna", "Dva", "Tři", "Čtyři", "Pět", "Šest"}) ASSERT_GE(list_.add(cz(name)), 0);
    }
};

using ListTypes =
    testing::Types<TNMediaKategorie, TNMediaKeyWords, TNMediaVideoRegiony, TNMediaVideoZvuky, TNMediaVideoTitulky>;
// Each TYPED_TEST below runs once per list type. The fixture is a dependent base class there, so
// its members need this-> in front.
TYPED_TEST_SUITE(EveryValueList, ListTypes);

TYPED_TEST(EveryValueList, NewListIsEmptyAndCountsFromOne) {
    EXPECT_EQ(this->list_.count(), 0);
    EXPECT_EQ(this->list_.nextIdentifier(), 1);
}

TYPED_TEST(EveryValueList, DefaultsTakeIdentifiersInTheirOrder) {
    ASSERT_TRUE(this->list_.resetToDefaults(this->order_));
    const int32_t n = this->expected_.count;
    EXPECT_EQ(this->list_.count(), n);
    EXPECT_EQ(this->list_.nextIdentifier(), n + 1);

    std::vector<int32_t> ids = idsOf(this->list_);
    // Identifiers are given before the list is sorted by name, so a sorted list shows them out of
    // order and an unsorted one in order. The empty keyword list counts as ordered, which fits its
    // false.
    EXPECT_EQ(this->expected_.sorted, !std::is_sorted(ids.begin(), ids.end()));
    std::sort(ids.begin(), ids.end());
    // Once sorted, the identifiers must be 1 to n with no gap or repeat.
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], i + 1);
}

// A reset drops the entries but not the counter. With the counter at 120, the 77 categories take
// 120 to 196 and the next number is 197.
TYPED_TEST(EveryValueList, ResetNumbersTheDefaultsFromTheCounter) {
    ASSERT_TRUE(readBlock(this->list_, block(1, 1, 120, {{119, cz("Stará")}})));
    ASSERT_TRUE(this->list_.resetToDefaults(this->order_));
    const int32_t n = this->expected_.count;
    ASSERT_EQ(this->list_.count(), n);
    EXPECT_EQ(this->list_.nextIdentifier(), 120 + n);
    EXPECT_EQ(this->list_.indexOfId(119), -1);
    // Looks the identifiers up one by one, since sorting by name may have moved them.
    for (int32_t id = 120; id < 120 + n; ++id) EXPECT_GE(this->list_.indexOfId(id), 0) << id;
}

// Follows the counter through a removal, an addition and a reset. For the categories, 77 defaults
// and 6 names leave it at 84; the new entry takes 84, and the reset takes 85 to 161, leaving 162.
TYPED_TEST(EveryValueList, IdentifiersAreNeverGivenTwice) {
    this->fill();
    ValueList& list = this->list_;
    const int32_t next = list.nextIdentifier();

    ASSERT_TRUE(list.remove(list.indexOfId(5)));
    EXPECT_EQ(list.indexOfId(5), -1);
    const int32_t added = list.add(cz("Nová"));
    // A new entry goes to the end, even in a list whose defaults are sorted.
    ASSERT_EQ(added, list.count() - 1);
    EXPECT_EQ(list.idAt(added), next);
    EXPECT_EQ(list.nextIdentifier(), next + 1);

    ASSERT_TRUE(list.resetToDefaults(this->order_));
    EXPECT_EQ(list.indexOfId(5), -1);
    EXPECT_EQ(list.nextIdentifier(), next + 1 + this->expected_.count);
}

TYPED_TEST(EveryValueList, RemoveMovesTheFollowersUp) {
    this->fill();
    std::vector<int32_t> ids = idsOf(this->list_);
    ASSERT_TRUE(this->list_.remove(1));
    ids.erase(ids.begin() + 1);
    EXPECT_EQ(idsOf(this->list_), ids);
}

TYPED_TEST(EveryValueList, BlockRoundTripKeepsEntriesOrderAndCounter) {
    this->fill();
    ASSERT_TRUE(this->list_.remove(0));
    // Puts the entries in an order that neither sorting nor numbering would produce, so the read
    // has to keep the stored one.
    ASSERT_TRUE(this->list_.swap(0, this->list_.count() - 1));

    TypeParam copy;
    ASSERT_TRUE(readBlock(copy, blockOf(this->list_)));
    EXPECT_EQ(copy.entries(), this->list_.entries());
    EXPECT_EQ(copy.nextIdentifier(), this->list_.nextIdentifier());
    // Adding to the copy shows that the counter read from the block is really used: the new entry
    // gets the number the original would give next.
    EXPECT_EQ(copy.idAt(copy.add(cz("Další"))), this->list_.nextIdentifier());
}

TYPED_TEST(EveryValueList, ReadReplacesTheWholeList) {
    this->fill();
    // Neither the identifiers nor the names are in ascending order, so a read that sorted its
    // entries would fail.
    ASSERT_TRUE(readBlock(this->list_, block(1, 2, 31, {{30, "b"}, {7, "a"}})));
    EXPECT_EQ(idsOf(this->list_), (std::vector<int32_t>{30, 7}));
    EXPECT_EQ(namesOf(this->list_), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(this->list_.nextIdentifier(), 31);
}

TYPED_TEST(EveryValueList, BadBlocksFailAndLeaveTheListAsItWas) {
    this->fill();
    const auto entriesBefore = this->list_.entries();
    const int32_t nextBefore = this->list_.nextIdentifier();
    // Compares the entries and the counter after each failed read, because a reader that filled
    // the list as it went would leave it half replaced.
    const auto expectUnchanged = [&](const Bytes& bytes, const std::string& what) {
        EXPECT_FALSE(readBlock(this->list_, bytes)) << what;
        EXPECT_EQ(this->list_.entries(), entriesBefore) << what;
        EXPECT_EQ(this->list_.nextIdentifier(), nextBefore) << what;
    };

    expectUnchanged(block(2, 1, 2, {{1, "x"}}), "version 2");
    expectUnchanged(block(0, 0, 1, {}), "version 0");
    // Huge counts are refused before anything is allocated (a sanitizer build would abort otherwise).
    for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 3u})
        expectUnchanged(block(1, count, 5, {{1, "x"}, {2, "y"}}), "count " + std::to_string(count));

    TypeParam other;
    // The entries include an empty name and an accented one, so cuts fall around and within texts
    // of different lengths.
    ASSERT_TRUE(readBlock(other, block(1, 3, 9, {{8, "abc"}, {2, ""}, {3, cz("Žluť")}})));
    const Bytes whole = blockOf(other);
    // Tries every proper prefix, from no bytes at all up to one byte short of the whole block.
    for (size_t length = 0; length < whole.size(); ++length)
        expectUnchanged(Bytes(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(length)),
                        "cut to " + std::to_string(length));
}

TYPED_TEST(EveryValueList, CopyFromTakesEntriesAndCounter) {
    this->fill();
    TypeParam working;
    // This entry must vanish, since copying replaces what the target holds.
    ASSERT_GE(working.add("jen v kopii"), 0);
    ASSERT_TRUE(working.copyFrom(this->list_));
    EXPECT_EQ(working.entries(), this->list_.entries());
    EXPECT_EQ(working.nextIdentifier(), this->list_.nextIdentifier());
}

// The catalogue list, its working copy in an editor, and the copy written back on confirm.
TEST(ValueListEditing, WorkingCopyAddsContinueTheCatalogueCounter) {
    // The copy continues after the 77 defaults with 78 and 79. Copying back brings the counter
    // along, so the catalogue goes on with 80 and cannot reuse a number given in the editor.
    TNMediaKategorie catalogue;
    ASSERT_TRUE(catalogue.resetToDefaults(realOrder()));
    TNMediaKategorie working;
    ASSERT_TRUE(working.copyFrom(catalogue));
    EXPECT_EQ(working.idAt(working.add("Polka")), 78);
    EXPECT_EQ(working.idAt(working.add("Swing")), 79);
    ASSERT_TRUE(catalogue.copyFrom(working));
    EXPECT_EQ(catalogue.count(), 79);
    EXPECT_EQ(catalogue.nextIdentifier(), 80);
}

TEST(ValueListIndexes, OutsideIndicesAreRefused) {
    TNMediaVideoRegiony list;
    // The regions are not sorted, so an order without a loaded table is enough.
    ASSERT_TRUE(list.resetToDefaults(CharacterOrder{}));
    const auto before = list.entries();
    // Index 8 is the first one past the eight regions, and the largest integer would overflow if
    // the code added one to it before checking.
    for (int32_t index : {-1, 8, std::numeric_limits<int32_t>::max()}) {
        EXPECT_EQ(list.idAt(index), -1);
        EXPECT_FALSE(list.remove(index));
        EXPECT_FALSE(list.swap(0, index));
        EXPECT_FALSE(list.swap(index, 0));
        EXPECT_FALSE(list.rename(index, "x"));
    }
    EXPECT_EQ(list.entries(), before);
    // Identifiers run from 1 to 8, so 9 and 0 are the nearest ones that do not exist.
    EXPECT_EQ(list.indexOfId(9), -1);
    EXPECT_EQ(list.indexOfId(0), -1);
}

TEST(ValueListIndexes, ResizeGrowsWithEmptyEntriesAndShrinksFromTheEnd) {
    TNMediaVideoZvuky list;
    ASSERT_TRUE(list.resetToDefaults(CharacterOrder{}));
    EXPECT_FALSE(list.resize(-1));
    EXPECT_EQ(list.count(), 18);

    ASSERT_TRUE(list.resize(20));
    // Entries made by growing are default ones; they take no identifier, so the counter still
    // stands at 19 below.
    EXPECT_EQ(list.at(19), ValueListEntry{});
    ASSERT_TRUE(list.resize(2));
    EXPECT_EQ(idsOf(list), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.nextIdentifier(), 19);
}

TEST(ValueListDefaultTexts, SampleEntriesHaveTheirExactNames) {
    TNMediaKategorie categories;
    TNMediaVideoRegiony regions;
    TNMediaVideoZvuky sounds;
    TNMediaVideoTitulky subtitles;
    const CharacterOrder order = realOrder();
    // The four types share the base class ValueList, so a single loop can reset them all.
    for (ValueList* list : std::initializer_list<ValueList*>{&categories, &regions, &sounds, &subtitles})
        ASSERT_TRUE(list->resetToDefaults(order));

    struct Sample {
        const ValueList& list;
        int32_t id;
        const char* name;
    };
    // Names are looked up by identifier because sorting moves them. Three categories share the
    // name "Sport" under 47, 69 and 74, and names are compared letter for letter as they are
    // written here.
    const Sample samples[] = {
        {categories, 1, "Blues"},
        {categories, 9, "Hudební DVD"},
        {categories, 47, "Sport"},
        {categories, 50, "Thiller"},
        {categories, 69, "Sport"},
        {categories, 74, "Sport"},
        {categories, 77, "Počítače"},
        {regions, 1, "0. Všechny"},
        {regions, 3, "2. Západní Evropa, Japonsko, jižní Afrika"},
        {regions, 8, "Bez regionů"},
        {sounds, 1, "DTS česky"},
        {sounds, 13, "DTS německy"},
        {sounds, 18, "2ch polsky"},
        {subtitles, 1, "české"},
        {subtitles, 8, "italské"},
    };
    for (const Sample& s : samples) {
        const int32_t index = s.list.indexOfId(s.id);
        // Stops before at() is called with the -1 of a missing identifier.
        ASSERT_GE(index, 0) << s.name;
        EXPECT_EQ(cp1250::toUtf8(s.list.at(index).name), s.name) << s.id;
    }
}

TEST(ValueListSort, DefaultsFollowTheCzechOrder) {
    const CharacterOrder order = realOrder();
    TNMediaKategorie categories;
    ASSERT_TRUE(categories.resetToDefaults(order));
    EXPECT_LT(indexOfName(categories, "Akční"), indexOfName(categories, "Animovaný"));
    EXPECT_LT(indexOfName(categories, "Blu-ray"), indexOfName(categories, "Blues"));
    // The accented letter counts as one of its own after C, so "Český" follows even "Citáty",
    // although a plain C-e would come before C-i.
    EXPECT_GT(indexOfName(categories, "Český"), indexOfName(categories, "Cestopis"));
    EXPECT_GT(indexOfName(categories, "Český"), indexOfName(categories, "Citáty"));
    EXPECT_EQ(namesOf(categories).back(), "Životopisný");

    // The three equal names keep the order in which they were added.
    std::vector<int32_t> sportIds;
    for (const ValueListEntry& e : categories.entries())
        if (e.name == TNString("Sport")) sportIds.push_back(e.identifier);
    // This holds only with a stable sort, as the names give no way to tell the three apart.
    EXPECT_EQ(sportIds, (std::vector<int32_t>{47, 69, 74}));

    TNMediaVideoTitulky subtitles;
    ASSERT_TRUE(subtitles.resetToDefaults(order));
    EXPECT_EQ(namesOf(subtitles), (std::vector<std::string>{"anglické", "bulharské", "české", "francouzské", "italské",
                                                            "německé", "polské", "slovenské"}));
    // The order by name mixes the identifiers: "české" was numbered first but stands third.
    EXPECT_EQ(idsOf(subtitles), (std::vector<int32_t>{2, 4, 1, 5, 8, 6, 7, 3}));
}

// Passes over neighbours, swapping while the first sorts after the second.
std::vector<ValueListEntry> bubbleSorted(std::vector<ValueListEntry> entries, const CharacterOrder& order) {
    // The last pass swaps nothing and ends the loop. An empty or single-entry list needs just one
    // pass.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            // Equal names are not swapped, so they keep their order, and the loop is sure to end.
            if (order.compare(entries[i].name.view(), entries[i + 1].name.view()) > 0) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
    return entries;
}

TEST(ValueListSort, OrderEqualsTheBubbleSortItReplaces) {
    // The end of a text weighs 0; 'a' and 'b' follow; every other byte weighs -1, so 'x',
    // 'y' and 'z' are one key and names differing only in them compare equal.
    std::array<uint8_t, CharacterOrder::kTableSize> table{};
    table[1] = 'a';
    table[2] = 'b';
    // The rest repeats 'b', which leaves all other bytes out of the table.
    for (size_t i = 3; i < table.size(); ++i) table[i] = 'b';
    CharacterOrder small;
    small.setTable(table);

    TNMediaKeyWords keywords;
    const char* letters = "abxyz";
    // A fixed seed gives the same names on every run; the unsigned arithmetic wraps around by
    // definition.
    uint32_t seed = 12345;
    for (int i = 0; i < 300; ++i) {
        std::string name;
        seed = seed * 1103515245u + 12345u;
        // Names have one to three letters. Five letters allow only 5 + 25 + 125 = 155 different
        // names, so 300 must include repeats, and their identifiers show whether equal names kept
        // their order. The upper bits are used because the low ones of such a generator repeat
        // quickly.
        for (uint32_t k = 0, n = 1 + (seed >> 16) % 3; k < n; ++k) {
            seed = seed * 1103515245u + 12345u;
            name.push_back(letters[(seed >> 16) % 5]);
        }
        ASSERT_GE(keywords.add(TNString(name)), 0);
    }

    // Covers a table with many ties, an order with no table loaded, and the real one.
    for (const CharacterOrder& order : {small, CharacterOrder{}, realOrder()}) {
        TNMediaKeyWords sorted;
        // Each order starts from the same unsorted keywords, so no round profits from the sorting
        // before it.
        ASSERT_TRUE(sorted.copyFrom(keywords));
        sorted.sortByName(order);
        EXPECT_EQ(sorted.entries(), bubbleSorted(keywords.entries(), order));
    }

    TNMediaKategorie categories;
    ASSERT_TRUE(categories.resetToDefaults(realOrder()));
    // The defaults should already be in order, so sorting them once more must change nothing.
    EXPECT_EQ(categories.entries(), bubbleSorted(categories.entries(), realOrder()));
}

TEST(ValueListFind, MatchesWholeNamesIgnoringTheCaseOfPlainLetters) {
    TNMediaKategorie categories;
    ASSERT_TRUE(categories.resetToDefaults(realOrder()));
    struct Case {
        const char* query;
        int32_t expectedId;  // -1: no entry
    };
    // The whole name has to match: "Roc" and "rocks" both miss "Rock". Only plain letters ignore
    // case, so "Český" is found but "český" is not. Of the three entries called "Sport", the first
    // in the list, 47, is returned.
    const Case cases[] = {
        {"rock", 22},  {"ROCK", 22},    {"hard ROCK", 7}, {"rock&roll", 23}, {"Roc", -1},   {"rocks", -1},
        {"sport", 47}, {"thiller", 50}, {"Český", 32},    {"ČESKÝ", -1},     {"český", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        const int32_t index = categories.findByName(cz(c.query), false);
        // A miss gives index -1, for which idAt also returns -1, so one comparison serves hits and
        // misses.
        EXPECT_EQ(categories.idAt(index), c.expectedId) << c.query;
    }
    // With false as the second argument, a miss must not add anything.
    EXPECT_EQ(categories.count(), 77);
}

TEST(ValueListFind, AddsAMissingNameOnlyOnce) {
    TNMediaKategorie categories;
    ASSERT_TRUE(categories.resetToDefaults(realOrder()));
    const int32_t added = categories.findByName("Polka", true);
    // The new name lands at index 77, right after the 77 sorted defaults, and is not sorted in.
    ASSERT_EQ(added, 77);
    EXPECT_EQ(categories.idAt(added), 78);
    // The same name in capitals finds the entry just added, so the count stops at 78 and the
    // counter at 79.
    EXPECT_EQ(categories.findByName("POLKA", true), added);
    EXPECT_EQ(categories.findByName("rock", true), categories.indexOfId(22));
    EXPECT_EQ(categories.count(), 78);
    EXPECT_EQ(categories.nextIdentifier(), 79);

    TNMediaKeyWords keywords;
    EXPECT_EQ(keywords.findByName("Jazz", false), -1);
    EXPECT_EQ(keywords.count(), 0);
    EXPECT_EQ(keywords.findByName("Jazz", true), 0);
    EXPECT_EQ(keywords.findByName("jAZZ", false), 0);
    EXPECT_EQ(keywords.idAt(0), 1);
}

TEST(ValueListCounter, DamagedCounterIsRaisedAboveTheStoredIdentifiers) {
    TNMediaKeyWords keywords;
    // The stored counter of 3 is not above identifier 5, so using it would hand out 5 again two
    // additions later. It is raised to 6, one above the largest identifier.
    ASSERT_TRUE(readBlock(keywords, block(1, 2, 3, {{5, "a"}, {2, "b"}})));
    EXPECT_EQ(keywords.nextIdentifier(), 6);
    EXPECT_EQ(keywords.idAt(keywords.add("c")), 6);

    // As a signed number this counter is -16. With no entries to go by, numbering starts again
    // from 1.
    ASSERT_TRUE(readBlock(keywords, block(1, 0, 0xFFFFFFF0u, {})));
    EXPECT_EQ(keywords.nextIdentifier(), 1);
}

TEST(ValueListCounter, ExhaustedCounterRefusesToAdd) {
    TNMediaKeyWords keywords;
    // 0x7FFFFFFE is the last identifier that can be given. The counter then reaches 0x7FFFFFFF,
    // the largest 32-bit signed value, and cannot go any further.
    ASSERT_TRUE(readBlock(keywords, block(1, 1, 0x7FFFFFFEu, {{1, "a"}})));
    EXPECT_EQ(keywords.idAt(keywords.add("b")), 0x7FFFFFFE);
    // From here on adding is refused with -1 and the count stays the same, so callers have to
    // check the index they get back.
    EXPECT_EQ(keywords.add("c"), -1);
    EXPECT_EQ(keywords.count(), 2);
    // The searching form adds through the same counter, so it has to report -1 as well.
    EXPECT_EQ(keywords.findByName("d", true), -1);
}

}  // namespace
