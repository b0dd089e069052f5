/*
 * Checks which contacts the address book lists for a choice of groups, and how the group combo
 * reflects and changes that choice. The fixture fills five contacts with differing memberships;
 * tests alter the selection directly or through group_combo, then build a TNIndexyKontaktu from it
 * and compare the names. The selection must be rebuilt after the groups change, which resets it to
 * everything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactsFixture.h"
#include "contacts/TNIndexyKontaktu.h"

namespace {

// Default groups: 0 Rodina, 1 Přátelé, 2 Kolegové, 3 Zákazníci, 4 Konkurenti.
class Filter : public ContactsFixture {
protected:
    Filter() {
        add("Adam", {0});
        add("Bára", {});
        add("Cyril", {1, 3});
        add("Dana", {42});  // a group that no longer exists
        add("Emil", {4});
        selection.rebuildIfNeeded(contacts.groups);
    }

    void add(const char* name, std::vector<int32_t> groups) {
        // add returns the new contact's position, so in the constructor's order Adam is 0, Bára 1,
        // Cyril 2, Dana 3 and Emil 4.
        contacts[contacts.add(cz(name))].groupIds = std::move(groups);
    }

    std::vector<std::string> listed() {
        TNIndexyKontaktu shown;
        shown.build(contacts, selection);
        std::vector<std::string> names;
        for (int32_t row = 0; row < shown.count(); ++row)
            names.push_back(cp1250::toUtf8(contacts[shown.position(row)].fullName));
        return names;
    }

    // Clears the earlier choice first, so calls do not add up. The positions index the entries
    // directly and must be below their number.
    void select(std::vector<int32_t> positions, bool unassigned) {
        selection.selectAll(false);
        for (int32_t p : positions) selection.entries[static_cast<size_t>(p)].selected = true;
        selection.showUnassigned = unassigned;
    }

    TNIndexySkupin selection;
};

using Names = std::vector<std::string>;

TEST_F(Filter, EveryGroupListsEveryoneWhateverTheUnassignedTick) {
    EXPECT_EQ(group_combo::itemFor(selection), group_combo::kAll);
    EXPECT_EQ(listed(), (Names{"Adam", "Bára", "Cyril", "Dana", "Emil"}));
    selection.showUnassigned = false;
    EXPECT_EQ(listed(), (Names{"Adam", "Bára", "Cyril", "Dana", "Emil"}));
}

TEST_F(Filter, SomeGroupsListTheirMembersAndTheUnassignedWhenTicked) {
    // Dana's group 42 matches no entry, and having a group id she does not count as unassigned
    // either, so she is missing with and without the tick.
    select({1, 4}, false);
    EXPECT_EQ(listed(), (Names{"Cyril", "Emil"}));
    EXPECT_EQ(group_combo::itemFor(selection), group_combo::chosenItem(5));
    select({1, 4}, true);
    EXPECT_EQ(listed(), (Names{"Bára", "Cyril", "Emil"}));
}

TEST_F(Filter, NoGroupListsTheUnassignedWhateverTheTick) {
    select({}, false);
    EXPECT_EQ(listed(), (Names{"Bára"}));
    EXPECT_EQ(group_combo::itemFor(selection), group_combo::unassignedItem(5));
}

TEST_F(Filter, TheComboChoosesOneGroupAllOrTheUnassigned) {
    // Item 0 is not a group here: item 1 is the group at position 0.
    group_combo::choose(selection, 1);  // "Rodina", id 0
    EXPECT_EQ(listed(), (Names{"Adam"}));
    EXPECT_EQ(group_combo::itemFor(selection), 1);
    EXPECT_FALSE(selection.showUnassigned);

    group_combo::choose(selection, group_combo::chosenItem(5));  // changes nothing
    EXPECT_EQ(listed(), (Names{"Adam"}));

    group_combo::choose(selection, group_combo::unassignedItem(5));
    EXPECT_EQ(listed(), (Names{"Bára"}));

    group_combo::choose(selection, group_combo::kAll);
    EXPECT_EQ(listed().size(), 5u);
}

TEST_F(Filter, ChangedGroupsStartTheFilterAgainFromEveryGroup) {
    select({2}, false);
    selection.rebuildIfNeeded(contacts.groups);
    EXPECT_EQ(selection.selectedCount(), 1);  // nothing changed

    // The choice made by select is lost: four entries remain, all selected, and the unassigned
    // tick is back on.
    contacts.groups.removeAt(0);
    selection.rebuildIfNeeded(contacts.groups);
    EXPECT_EQ(selection.entries.size(), 4u);
    EXPECT_TRUE(selection.allSelected());
    EXPECT_TRUE(selection.showUnassigned);
}

TEST_F(Filter, RowsMapToPositionsAndBack) {
    // Adam matches group 0 and Cyril group 3, so row 0 is position 0 and row 1 is position 2. Bára
    // at position 1 has no row, and row 2 is past the end; both give -1.
    select({0, 3}, false);
    TNIndexyKontaktu shown;
    shown.build(contacts, selection);
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.position(1), 2);
    EXPECT_EQ(shown.rowOf(2), 1);
    EXPECT_EQ(shown.rowOf(1), -1);
    EXPECT_EQ(shown.position(2), -1);
}

}  // namespace
