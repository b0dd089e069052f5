/*
 * Translates between the identifiers a record stores and the ticks of a check list, matching the
 * two by position in the value list.
 */
#include "editor/CheckListIds.h"

#include <algorithm>

namespace check_list_ids {

std::vector<bool> checkedEntries(const ValueList& list, const TNIdList& ids) {
    std::vector<bool> checked(static_cast<size_t>(list.count()), false);
    for (int32_t id : ids) {
        const int32_t at = list.indexOfId(id);
        if (at >= 0) checked[static_cast<size_t>(at)] = true;
    }
    return checked;
}

bool storeChecked(const ValueList& list, const std::vector<bool>& checked, TNIdList& ids) {
    const auto count = static_cast<int32_t>(std::count(checked.begin(), checked.end(), true));
    if (!resizeIdList(ids, count)) return false;
    size_t next = 0;
    // Ticks beyond the list's end must not occur: the count above includes them, but this loop
    // stops at the shorter of the two.
    for (int32_t i = 0; i < list.count() && i < static_cast<int32_t>(checked.size()); ++i)
        if (checked[static_cast<size_t>(i)]) ids[next++] = list.idAt(i);
    return true;
}

}  // namespace check_list_ids
