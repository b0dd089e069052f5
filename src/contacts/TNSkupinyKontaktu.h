#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "contacts/TNSkupinaKontaktu.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// The contact groups in display order. A new group takes the smallest id >= 0 that no group
// uses, so the id of a deleted group comes back with the next new one.
class TNSkupinyKontaktu {
public:
    // Far more groups than anyone keeps; bounds what a damaged file can make us allocate,
    // both for the list and for the group ids of one contact.
    static constexpr uint32_t kCapacity = 10000;

    int32_t count() const { return static_cast<int32_t>(groups_.size()); }
    TNSkupinaKontaktu& operator[](int32_t position) { return groups_[static_cast<size_t>(position)]; }
    const TNSkupinaKontaktu& operator[](int32_t position) const { return groups_[static_cast<size_t>(position)]; }
    std::span<const TNSkupinaKontaktu> groups() const { return groups_; }

    void clear() { groups_.clear(); }
    // Appends a group with the smallest free id; false when the list is full or memory runs out.
    bool add(const TNString& name, const TNString& description, uint32_t colour = TNSkupinaKontaktu::kDefaultColour);
    // Position of the group with that id, or -1.
    int32_t findById(int32_t id) const;
    // False (nothing changed) for a position outside the list.
    bool swap(int32_t first, int32_t second);
    // The later groups move up by one. False for a position outside the list.
    bool removeAt(int32_t position);
    // The same groups with the same ids in the same order; false (unchanged) when memory runs out.
    bool copyFrom(const TNSkupinyKontaktu& other);

    // The smallest id >= 0 that no group uses.
    int32_t freeId() const;

    // A damaged block fails the reader and leaves the list as it was.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

    friend bool operator==(const TNSkupinyKontaktu&, const TNSkupinyKontaktu&) = default;

private:
    bool validPosition(int32_t position) const { return position >= 0 && position < count(); }

    std::vector<TNSkupinaKontaktu> groups_;
};
