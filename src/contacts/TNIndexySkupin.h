#pragma once

#include <cstdint>
#include <vector>

#include "contacts/TNSkupinyKontaktu.h"

// One group as the address book's filter sees it.
struct TNIndexSkupin {
    int32_t position = 0;  // in the group list
    int32_t groupId = 0;
    bool selected = true;

    friend bool operator==(const TNIndexSkupin&, const TNIndexSkupin&) = default;
};

// The address book's group filter, kept for the run: which groups are shown and whether the
// contacts of no group ("Nezařazené") are shown too.
class TNIndexySkupin {
public:
    std::vector<TNIndexSkupin> entries;
    bool showUnassigned = true;
    // After the groups changed, the filter starts again from every group.
    bool rebuildNeeded = true;

    // Every group selected, unassigned shown; also when the entries no longer match the groups.
    void rebuildIfNeeded(const TNSkupinyKontaktu& groups);

    int32_t selectedCount() const;
    bool allSelected() const { return selectedCount() == static_cast<int32_t>(entries.size()); }
    void selectAll(bool selected);

    friend bool operator==(const TNIndexySkupin&, const TNIndexySkupin&) = default;
};

// The group combo box: "Všechny skupiny", every group, "Nezařazené", "Vybrané skupiny".
namespace group_combo {

inline constexpr int32_t kAll = 0;
inline int32_t unassignedItem(int32_t groups) { return groups + 1; }
inline int32_t chosenItem(int32_t groups) { return groups + 2; }

// The item that describes the selection; the "Nezařazené" tick takes no part in it.
int32_t itemFor(const TNIndexySkupin& selection);
// What choosing the item does to the selection; "Vybrané skupiny" changes nothing.
void choose(TNIndexySkupin& selection, int32_t item);

}  // namespace group_combo
