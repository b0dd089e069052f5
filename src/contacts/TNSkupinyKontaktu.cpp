/*
 * Keeps the contact groups as a vector in display order and moves them to and from the file.
 * Positions change with swaps and removals, while a group keeps its id. Where memory can run out,
 * the new content is built aside first, so a failure leaves the list as it was.
 */
#include "contacts/TNSkupinyKontaktu.h"

#include <new>
#include <utility>

bool TNSkupinyKontaktu::add(const TNString& name, const TNString& description, uint32_t colour) {
    if (groups_.size() >= kCapacity) return false;
    try {
        // freeId() looks at the list before the new group joins it: with ids 0, 1 and 3 stored,
        // the new group gets 2.
        groups_.push_back({freeId(), colour, name, description});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int32_t TNSkupinyKontaktu::findById(int32_t id) const {
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].id == id) return i;
    return -1;
}

bool TNSkupinyKontaktu::swap(int32_t first, int32_t second) {
    if (!validPosition(first) || !validPosition(second)) return false;
    std::swap((*this)[first], (*this)[second]);
    return true;
}

bool TNSkupinyKontaktu::removeAt(int32_t position) {
    if (!validPosition(position)) return false;
    groups_.erase(groups_.begin() + position);
    return true;
}

bool TNSkupinyKontaktu::copyFrom(const TNSkupinyKontaktu& other) {
    if (this == &other) return true;
    try {
        groups_ = std::vector<TNSkupinaKontaktu>(other.groups_);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int32_t TNSkupinyKontaktu::freeId() const {
    // Among n groups one of the ids 0..n is free; ids outside that range cannot block it.
    std::vector<bool> used(groups_.size() + 1, false);
    // Ids 0, 1 and 5 give four slots; 5 is skipped, 0 and 1 are marked, and the search stops at 2.
    // At most n marks fall in n + 1 slots, so the search cannot run past the end.
    for (const TNSkupinaKontaktu& group : groups_)
        if (group.id >= 0 && static_cast<size_t>(group.id) < used.size()) used[static_cast<size_t>(group.id)] = true;
    int32_t id = 0;
    while (used[static_cast<size_t>(id)]) ++id;
    return id;
}

bool TNSkupinyKontaktu::read(FieldReader& r) {
    const uint32_t stored = r.u4();
    // The count comes from the file, so it must pass this check before it sizes the vector.
    if (!r.countFits(stored, TNSkupinaKontaktu::kMinimumFileBytes, kCapacity)) return false;
    std::vector<TNSkupinaKontaktu> groups;
    try {
        groups.resize(stored);
    } catch (const std::bad_alloc&) {
        r.fail();
        return false;
    }
    for (TNSkupinaKontaktu& group : groups)
        if (!group.read(r)) return false;
    groups_ = std::move(groups);
    return true;
}

void TNSkupinyKontaktu::write(FieldWriter& w) const {
    w.u4(static_cast<uint32_t>(groups_.size()));
    for (const TNSkupinaKontaktu& group : groups_) group.write(w);
}
