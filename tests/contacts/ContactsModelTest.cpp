/*
 * Checks the in-memory address book and its group list. Contacts are appended with rising ids and
 * wait at the end until a sort puts them in place, so the tests look at the list before and after
 * that step. The name sort is compared with a plain bubble sort kept here as the reference. Groups
 * follow another rule: a new one takes the smallest free id, so ids return after a deletion. Two
 * helpers turn a book into a vector of names or ids, so one comparison covers both content and
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ContactsFixture.h"
#include "support/CaseName.h"

namespace {

using AddressBook = ContactsFixture;

// fullName holds Windows-1250 bytes, so it is converted back to UTF-8, the encoding of the
// literals it is compared with.
std::vector<std::string> names(const TNKontakty& contacts) {
    std::vector<std::string> result;
    for (const TNKontakt& c : contacts.contacts()) result.push_back(cp1250::toUtf8(c.fullName));
    return result;
}

std::vector<int32_t> ids(const TNKontakty& contacts) {
    std::vector<int32_t> result;
    for (const TNKontakt& c : contacts.contacts()) result.push_back(c.id);
    return result;
}

TEST_F(AddressBook, NewContactsTakeTheNextIdAndWaitAtTheEndForTheNextSort) {
    // add() answers a position, counted from 0, while ids count from 1: position 0 gets id 1,
    // position 1 gets id 2.
    EXPECT_EQ(contacts.add(cz("Žaneta")), 0);
    EXPECT_EQ(contacts.add("Adam"), 1);
    EXPECT_EQ(ids(contacts), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(contacts.nextContactId(), 3);
    EXPECT_TRUE(contacts.viewStale);
    // A fresh contact is not all zeros: the second of these bytes starts as 1.
    EXPECT_EQ(contacts[1].reservedFlags, (std::array<uint8_t, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(contacts[1].birthDate, TNDatumCas{});

    contacts.sort();
    EXPECT_EQ(names(contacts), (std::vector<std::string>{"Adam", "Žaneta"}));
    EXPECT_FALSE(contacts.viewStale);
}

TEST_F(AddressBook, RefusesTheContactAfterFiveThousand) {
    for (int i = 0; i < TNKontakty::kCapacity; ++i) ASSERT_EQ(contacts.add("X"), i);
    EXPECT_EQ(contacts.add("Navíc"), -1);
    EXPECT_EQ(contacts.count(), TNKontakty::kCapacity);
    // The refused contact uses up no id: 5000 contacts took 1 to 5000, and 5001 is still the next
    // one.
    EXPECT_EQ(contacts.nextContactId(), TNKontakty::kCapacity + 1);
}

TEST_F(AddressBook, DeletingTheFirstOfThreeKeepsTheOthersInNameOrder) {
    for (const char* name : {"Adam", "Bára", "Cyril"}) contacts.add(cz(name));
    contacts.sort();
    contacts.modified = false;
    // Position 2 is Cyril, who survives and moves to position 1. The choice is dropped, not moved
    // along with him.
    contacts.selectedContact = 2;

    ASSERT_TRUE(contacts.remove(0));
    EXPECT_EQ(names(contacts), (std::vector<std::string>{"Bára", "Cyril"}));
    EXPECT_TRUE(contacts.modified);
    EXPECT_EQ(contacts.selectedContact, -1);
    // Two contacts are left, so 2 is the first position past the end.
    EXPECT_FALSE(contacts.remove(2));
    EXPECT_FALSE(contacts.remove(-1));
    EXPECT_EQ(contacts.count(), 2);
}

TEST_F(AddressBook, FileOrderModeLeavesTheOrderAlone) {
    // A sort by name would give A, B, C, so the unchanged C, A, B shows that the mode was obeyed.
    for (const char* name : {"C", "A", "B"}) contacts.add(name);
    contacts.sortMode = TNKontakty::SortFileOrder;
    contacts.sort();
    EXPECT_EQ(names(contacts), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(contacts.lastSortMode, TNKontakty::SortFileOrder);
}

// The order the program has always produced: adjacent swaps until a pass swaps nothing.
std::vector<int32_t> bubbleSorted(std::vector<std::pair<TNString, int32_t>> items, const CharacterOrder& order) {
    // Swapping only on a result above 0 keeps equal names in the order they were added, and also
    // lets the loop end. For B, A, A with ids 1, 2, 3 the first pass gives ids 2, 3, 1 and the
    // second swaps nothing.
    for (bool swapped = true; swapped;) {
        swapped = false;
        // Written as i + 1 < size() because size() - 1 would wrap around to a huge value for an
        // empty list.
        for (size_t i = 0; i + 1 < items.size(); ++i) {
            if (order.compare(items[i].first.view(), items[i + 1].first.view()) > 0) {
                std::swap(items[i], items[i + 1]);
                swapped = true;
            }
        }
    }
    std::vector<int32_t> result;
    for (const auto& item : items) result.push_back(item.second);
    return result;
}

struct OrderCase {
    std::string name;
    bool shippedTable;  // else the table of a missing "znaky.dat"
};

class SortByName : public ContactsFixture, public testing::WithParamInterface<OrderCase> {};

TEST_P(SortByName, GivesTheOrderOfTheBubbleSort) {
    CharacterOrder missing;
    const CharacterOrder& used = GetParam().shippedTable ? order : missing;
    TNKontakty book(used);
    // Few distinct names, so most keys are equal and only their stability decides.
    const std::vector<std::string> pieces = {"", "a", "A", "á", "b", "c", "č", "ch", "Ř", " "};
    // The fixed seed makes a failure repeatable. Ten pieces give at most 100 pairs for 600 names,
    // so repeated names are certain.
    std::mt19937 rng(1234);
    std::vector<std::pair<TNString, int32_t>> reference;
    for (int i = 0; i < 600; ++i) {
        const TNString name = cz(pieces[rng() % pieces.size()] + pieces[rng() % pieces.size()]);
        const int32_t index = book.add(name);
        // Pairing the name with the id the book gave it lets equal names be told apart when the
        // two orders are compared.
        reference.emplace_back(name, book[index].id);
    }
    book.sort();
    EXPECT_EQ(ids(book), bubbleSorted(reference, used));
}

INSTANTIATE_TEST_SUITE_P(, SortByName, testing::Values(OrderCase{"ShippedTable", true}, OrderCase{"NoTable", false}),
                         CaseName());

TEST_F(AddressBook, ResetGivesTheDefaultGroupsInOrder) {
    // Start from a state reset() has to undo: no groups at all and one contact.
    contacts.groups.clear();
    contacts.add("x");
    contacts.reset();
    const std::vector<std::string> expected = {"Rodina", "Přátelé", "Kolegové", "Zákazníci", "Konkurenti"};
    ASSERT_EQ(contacts.groups.count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cp1250::toUtf8(contacts.groups[i].name), expected[static_cast<size_t>(i)]);
        EXPECT_EQ(contacts.groups[i].id, i);
    }
    EXPECT_EQ(contacts.lastSortMode, -1);
    EXPECT_FALSE(contacts.modified);
    EXPECT_EQ(contacts.count(), 0);
}

struct FreeIdCase {
    std::string name;
    std::vector<int32_t> ids;
    int32_t expected;
};

class GroupIds : public testing::TestWithParam<FreeIdCase> {};

// The expected id is the smallest one from 0 upwards that no group has, wherever the groups stand
// in the list: {2, 0, 1, 4} gives 3. Negative ids do not count, and 2147483647 must not lead to
// "highest plus one", which would overflow; {-2, 0, 2147483647} gives 1.
TEST_P(GroupIds, ANewGroupTakesTheSmallestFreeId) {
    TNSkupinyKontaktu groups;
    for (const int32_t id : GetParam().ids) {
        ASSERT_TRUE(groups.add("g", ""));
        groups[groups.count() - 1].id = id;  // as a file may hold them
    }
    ASSERT_TRUE(groups.add(cz("Nová"), ""));
    EXPECT_EQ(groups[groups.count() - 1].id, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, GroupIds,
                         testing::Values(FreeIdCase{"Empty", {}, 0}, FreeIdCase{"Consecutive", {0, 1, 2}, 3},
                                         FreeIdCase{"Gap", {0, 2, 3}, 1}, FreeIdCase{"NoZero", {1, 2}, 0},
                                         FreeIdCase{"Unordered", {2, 0, 1, 4}, 3},
                                         FreeIdCase{"NegativeAndHuge", {-2, 0, 2147483647}, 1},
                                         FreeIdCase{"Duplicates", {0, 0, 1, 1}, 2}),
                         CaseName());

TEST(ContactGroups, ADeletedGroupsIdGoesToTheNextNewGroup) {
    TNSkupinyKontaktu groups;
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(groups.add(name, ""));
    // A, B, C have ids 0, 1, 2. Without B the ids are 0 and 2, so D fills the gap with id 1
    // although it stands last, at position 2.
    ASSERT_TRUE(groups.removeAt(1));
    ASSERT_EQ(groups.count(), 2);
    EXPECT_EQ(groups[1].name, "C");
    ASSERT_TRUE(groups.add("D", "popis", 0x00FF00));
    EXPECT_EQ(groups[2].id, 1);
    EXPECT_EQ(groups[2].colour, 0x00FF00u);
    // findById() answers a position, or -1 for an unknown id.
    EXPECT_EQ(groups.findById(1), 2);
    EXPECT_EQ(groups.findById(5), -1);
}

TEST(ContactGroups, SwapAndRemoveRefusePositionsOutsideTheList) {
    TNSkupinyKontaktu groups;
    for (const char* name : {"A", "B"}) ASSERT_TRUE(groups.add(name, ""));
    EXPECT_FALSE(groups.swap(0, 2));
    EXPECT_FALSE(groups.swap(-1, 0));
    EXPECT_FALSE(groups.removeAt(2));
    ASSERT_TRUE(groups.swap(0, 1));
    EXPECT_EQ(groups[0].name, "B");
    // The id travels with its group: B had id 1 at position 1 and keeps it at position 0.
    EXPECT_EQ(groups[0].id, 1);
}

TEST(ContactGroups, ACopyHasTheSameGroupsIdsAndOrder) {
    TNSkupinyKontaktu groups;
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(groups.add(name, name));
    // Leaves C with id 2 before A with id 0. A copy that numbered its groups afresh would have 0
    // and 1 and fail the comparison.
    groups.swap(0, 2);
    groups.removeAt(1);
    TNSkupinyKontaktu copy;
    // The target is not empty, so copyFrom() has to replace its groups, not append to them.
    ASSERT_TRUE(copy.add("stará", ""));
    ASSERT_TRUE(copy.copyFrom(groups));
    EXPECT_EQ(copy, groups);
}

}  // namespace
