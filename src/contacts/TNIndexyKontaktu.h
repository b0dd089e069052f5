#pragma once

#include <cstdint>
#include <vector>

#include "contacts/TNIndexySkupin.h"
#include "contacts/TNKontakty.h"

// The contacts the address book lists under its group filter, as positions in the contacts
// list, in list order.
class TNIndexyKontaktu {
public:
    // Every group selected: all contacts. Some: the contacts of a selected group, and those
    // of no group while "Nezařazené" is ticked. None: the contacts of no group. A contact
    // that names only groups that no longer exist shows only under every group.
    void build(const TNKontakty& contacts, const TNIndexySkupin& selection);

    int32_t count() const { return static_cast<int32_t>(positions_.size()); }
    // The contact position of a row; -1 for a row outside the list.
    int32_t position(int32_t row) const;
    // The row of a contact position, or -1 when it is not listed.
    int32_t rowOf(int32_t position) const;

private:
    std::vector<int32_t> positions_;
};
