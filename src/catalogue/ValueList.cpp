/*
 * Holds named values as pairs of identifier and name. Sorting, swapping and renaming change where
 * an entry stands or what it is called, never its identifier. add() numbers entries from the
 * counter, and resetToDefaults() and findByName() go through it. read() and copyFrom() build a new
 * vector first and swap it in, so running out of memory on the way leaves the old entries in
 * place.
 */
#include "catalogue/ValueList.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "core/Cp1250.h"

namespace {
constexpr uint16_t kBlockVersion = 1;
// An identifier UInt4 and an empty Text8.
constexpr uint32_t kMinEntryBytes = 5;
// Once the counter reaches this value add() refuses, so add() never gives out the value itself.
constexpr int32_t kMaxInt32 = std::numeric_limits<int32_t>::max();
}  // namespace

bool ValueList::resetToDefaults(const CharacterOrder& order) {
    const ValueListDefaults& defaults = valueListDefaults(kind_);
    entries_.clear();
    // With a fresh counter the first name gets identifier 1 and the second 2; a later reset goes
    // on from where the counter stands. A failure midway leaves the names added so far, unsorted.
    for (std::string_view name : defaults.names)
        if (add(cz(name)) < 0) return false;
    // Sorting comes last, so the identifiers follow the order of the table and not the alphabet.
    if (defaults.sortedAfterAdding) sortByName(order);
    return true;
}

bool ValueList::resize(int32_t newCount) {
    if (newCount < 0) return false;
    try {
        entries_.resize(static_cast<size_t>(newCount));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

int32_t ValueList::add(const TNString& name) {
    // The counter never wraps: wrapping would give out identifiers that are already in use.
    if (nextIdentifier_ == kMaxInt32) return -1;
    try {
        entries_.push_back({nextIdentifier_, name});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    ++nextIdentifier_;
    return count() - 1;
}

bool ValueList::rename(int32_t index, const TNString& name) {
    if (index < 0 || index >= count()) return false;
    // The identifier stays, so whatever refers to the entry by it now finds the new name.
    return entries_[static_cast<size_t>(index)].name.assign(name.view());
}

bool ValueList::remove(int32_t index) {
    if (index < 0 || index >= count()) return false;
    entries_.erase(entries_.begin() + index);
    return true;
}

bool ValueList::swap(int32_t first, int32_t second) {
    if (first < 0 || first >= count() || second < 0 || second >= count()) return false;
    std::swap(entries_[static_cast<size_t>(first)], entries_[static_cast<size_t>(second)]);
    return true;
}

// Searches in display order, so of the blank entries made by resize(), which share identifier 0,
// the first is found.
int32_t ValueList::indexOfId(int32_t identifier) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [identifier](const ValueListEntry& e) { return e.identifier == identifier; });
    return it == entries_.end() ? -1 : static_cast<int32_t>(it - entries_.begin());
}

int32_t ValueList::idAt(int32_t index) const {
    if (index < 0 || index >= count()) return -1;
    return entries_[static_cast<size_t>(index)].identifier;
}

void ValueList::sortByName(const CharacterOrder& order) {
    std::stable_sort(entries_.begin(), entries_.end(), [&order](const ValueListEntry& a, const ValueListEntry& b) {
        return order.compare(a.name.view(), b.name.view()) < 0;
    });
}

bool ValueList::read(FieldReader& r) {
    const uint16_t version = r.u2();
    if (!r.ok()) return false;
    if (version != kBlockVersion) {
        // The rest of the block cannot be understood, so nothing after it can be read either.
        r.fail();
        return false;
    }
    const uint32_t fileCount = r.u4();
    const int32_t fileNext = r.i4();
    if (!r.countFits(fileCount, kMinEntryBytes, static_cast<uint32_t>(kMaxInt32))) return false;

    // Read aside and swap in, so a damaged block leaves the list as it was.
    std::vector<ValueListEntry> fileEntries;
    try {
        fileEntries.resize(fileCount);
    } catch (const std::bad_alloc&) {
        r.fail();
        return false;
    }
    // Held in 64 bits because highest + 1 would overflow int32_t for the largest identifier. A
    // file counter of 5 with identifiers 3 and 9 gives 10; an identifier of 2147483647 leaves the
    // counter at 2147483647, where add() refuses. Starting from 0 keeps the counter at 1 or more.
    int64_t highest = 0;
    for (ValueListEntry& entry : fileEntries) {
        entry.identifier = r.i4();
        if (!r.text8(entry.name)) return false;
        highest = std::max<int64_t>(highest, entry.identifier);
    }
    if (!r.ok()) return false;

    entries_.swap(fileEntries);
    // A damaged counter at or below a stored identifier would give that identifier out again.
    nextIdentifier_ = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(fileNext, highest + 1), kMaxInt32));
    return true;
}

void ValueList::write(FieldWriter& w) const {
    w.u2(kBlockVersion);
    w.u4(static_cast<uint32_t>(count()));
    w.i4(nextIdentifier_);
    for (const ValueListEntry& entry : entries_) {
        w.i4(entry.identifier);
        w.text8(entry.name);
    }
}

bool ValueList::copyFrom(const ValueList& other) {
    if (this == &other) return true;
    try {
        std::vector<ValueListEntry> copy(other.entries_);
        entries_.swap(copy);
    } catch (const std::bad_alloc&) {
        return false;
    }
    nextIdentifier_ = other.nextIdentifier_;
    return true;
}

// Of several entries with the same name, the one standing first in the list is found.
int32_t ValueList::findByName(const TNString& name, bool addWhenMissing) {
    for (int32_t i = 0; i < count(); ++i) {
        const TNString& candidate = entries_[static_cast<size_t>(i)].name;
        // With equal lengths a find can only match at the start: the names are equal apart from case.
        if (candidate.length() == name.length() && candidate.contains(name.view())) return i;
    }
    return addWhenMissing ? add(name) : -1;
}
