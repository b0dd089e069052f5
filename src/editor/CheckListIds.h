#pragma once

#include <vector>

#include "catalogue/IdList.h"
#include "catalogue/ValueList.h"

// A record's chosen value-list entries as a check list shows them.
namespace check_list_ids {

// One flag per entry of the list, in list order: whether the record names the entry.
// Identifiers of entries that no longer exist are skipped.
std::vector<bool> checkedEntries(const ValueList& list, const TNIdList& ids);

// The identifiers of the checked entries, in list order. When the list cannot grow the
// identifiers stay as they were and the result is false.
bool storeChecked(const ValueList& list, const std::vector<bool>& checked, TNIdList& ids);

}  // namespace check_list_ids
