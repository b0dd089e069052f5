/*
 * Turns the group filter into a list of contact positions and maps between those positions and
 * rows. The positions are a snapshot: after contacts are added, removed or sorted, build must run
 * again.
 */
#include "contacts/TNIndexyKontaktu.h"

#include <algorithm>
#include <unordered_set>

void TNIndexyKontaktu::build(const TNKontakty& contacts, const TNIndexySkupin& selection) {
    positions_.clear();
    const bool all = selection.allSelected();
    const bool unassigned = selection.showUnassigned || selection.selectedCount() == 0;
    std::unordered_set<int32_t> shownIds;
    for (const TNIndexSkupin& entry : selection.entries)
        if (entry.selected) shownIds.insert(entry.groupId);
    for (int32_t i = 0; i < contacts.count(); ++i) {
        const std::vector<int32_t>& ids = contacts[i].groupIds;
        // With some but not all groups selected, a contact with ids {2, 7} is listed when either
        // is selected; one without ids depends on `unassigned`.
        const bool listed = all || (ids.empty() ? unassigned : std::any_of(ids.begin(), ids.end(), [&](int32_t id) {
                                return shownIds.count(id) > 0;
                            }));
        if (listed) positions_.push_back(i);
    }
}

int32_t TNIndexyKontaktu::position(int32_t row) const {
    return row >= 0 && row < count() ? positions_[static_cast<size_t>(row)] : -1;
}

int32_t TNIndexyKontaktu::rowOf(int32_t position) const {
    const auto found = std::find(positions_.begin(), positions_.end(), position);
    return found == positions_.end() ? -1 : static_cast<int32_t>(found - positions_.begin());
}
