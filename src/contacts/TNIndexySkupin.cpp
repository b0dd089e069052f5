/*
 * Keeps the group filter in step with the group list and translates it to and from a combo box
 * item. Entries stand in group order, so item n is entry n - 1. rebuildIfNeeded has to run after
 * the groups change, before the entries are used.
 */
#include "contacts/TNIndexySkupin.h"

#include <algorithm>

void TNIndexySkupin::rebuildIfNeeded(const TNSkupinyKontaktu& groups) {
    bool matches = static_cast<int32_t>(entries.size()) == groups.count();
    // Ids are compared in order, so a moved group also causes a rebuild, even when the count is
    // the same.
    for (size_t i = 0; matches && i < entries.size(); ++i)
        matches = entries[i].groupId == groups[static_cast<int32_t>(i)].id;
    if (!rebuildNeeded && matches) return;
    entries.clear();
    for (int32_t i = 0; i < groups.count(); ++i) entries.push_back({i, groups[i].id, true});
    showUnassigned = true;
    rebuildNeeded = false;
}

int32_t TNIndexySkupin::selectedCount() const {
    return static_cast<int32_t>(
        std::count_if(entries.begin(), entries.end(), [](const TNIndexSkupin& e) { return e.selected; }));
}

void TNIndexySkupin::selectAll(bool selected) {
    for (TNIndexSkupin& entry : entries) entry.selected = selected;
}

namespace group_combo {

int32_t itemFor(const TNIndexySkupin& selection) {
    const auto groups = static_cast<int32_t>(selection.entries.size());
    const int32_t selected = selection.selectedCount();
    // Tested before the zero case: without groups, 0 of 0 selected means every group. With five
    // groups the items are 0 for all, 1 to 5, 6 unassigned and 7 chosen.
    if (selected == groups) return kAll;
    if (selected == 0) return unassignedItem(groups);
    if (selected > 1) return chosenItem(groups);
    for (int32_t i = 0; i < groups; ++i)
        if (selection.entries[static_cast<size_t>(i)].selected) return i + 1;
    return chosenItem(groups);
}

void choose(TNIndexySkupin& selection, int32_t item) {
    const auto groups = static_cast<int32_t>(selection.entries.size());
    if (item == kAll) {
        selection.selectAll(true);
        selection.showUnassigned = true;
    } else if (item == unassignedItem(groups)) {
        selection.selectAll(false);
        selection.showUnassigned = true;
    } else if (item >= 1 && item <= groups) {
        selection.selectAll(false);
        selection.showUnassigned = false;
        selection.entries[static_cast<size_t>(item - 1)].selected = true;
    }
}

}  // namespace group_combo
