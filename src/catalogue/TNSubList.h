#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "core/Arena.h"
#include "core/FieldIO.h"

// What a sub-list needs of its items: they read, skip and write themselves and know the fewest
// bytes one of them takes in the file, so a count can be checked before anything is allocated.
template <class Item>
concept SubListItem = std::copyable<Item> && requires(Item& item, const Item& held, FieldReader& r, FieldWriter& w) {
    { item.read(r) } -> std::same_as<bool>;
    { Item::skip(r) } -> std::same_as<bool>;
    held.write(w);
    { Item::kMinBytes } -> std::convertible_to<uint32_t>;
};

// An ordered list of items (media, tracks, cast, chapters, covers). In the file:
// version UInt2 (only 1 exists), count UInt4, then the items. Allocation failures are results.
// The items are held by value, one block per list (from the arena while a catalogue is read),
// since a catalogue holds near a million of them; a reference to an item lasts only until
// the list grows.
template <SubListItem Item, uint32_t Capacity>
class TNSubList {
public:
    static constexpr uint32_t kCapacity = Capacity;
    static constexpr int32_t kVersion = 1;

    int32_t version = kVersion;

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }
    Item& operator[](int32_t i) { return items_[static_cast<size_t>(i)]; }
    const Item& operator[](int32_t i) const { return items_[static_cast<size_t>(i)]; }

    void clear() { items_.clear(); }

    // New items take their defaults; false for a negative count or when memory runs out.
    bool resize(int32_t n) {
        if (n < 0) return false;
        try {
            items_.resize(static_cast<size_t>(n));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    // Appends an item at its defaults; its index, or -1 when memory runs out.
    int32_t add() {
        try {
            items_.emplace_back();
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return count() - 1;
    }

    // Appends an item whose Nazev starts as the given text (the editors pass their placeholder).
    int32_t add(const TNString& nazev) requires requires(Item& item) { item.Nazev = nazev; }
    {
        const int32_t index = add();
        if (index >= 0 && !(*this)[index].Nazev.assign(nazev.view())) {
            items_.pop_back();
            return -1;
        }
        return index;
    }

    // The following items move up by one; false for an index outside the list.
    bool remove(int32_t index) {
        if (!valid(index)) return false;
        items_.erase(items_.begin() + index);
        return true;
    }

    bool swap(int32_t i, int32_t j) {
        if (!valid(i) || !valid(j)) return false;
        std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
        return true;
    }

    // Deep copy including the version; on failure this list is left as it was.
    bool copyFrom(const TNSubList& other) {
        try {
            TNSubList copy(other);
            *this = std::move(copy);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    // Items for which nothing that follows is less keep their places relative to each other.
    template <class Less>
    void stableSort(Less less) {
        std::stable_sort(items_.begin(), items_.end(), less);
    }

    // A version other than 1, a count above the capacity or one the rest of the input cannot
    // hold fails the read (and the reader). After a failure the list holds what was read so far.
    bool read(FieldReader& r) {
        clear();
        if (r.u2() != kVersion) r.fail();
        const uint32_t n = r.u4();
        if (!r.countFits(n, Item::kMinBytes, kCapacity)) return false;
        version = kVersion;
        try {
            items_.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                if (!items_.emplace_back().read(r)) {
                    items_.pop_back();
                    return false;
                }
            }
        } catch (const std::bad_alloc&) {
            r.fail();
        }
        return r.ok();
    }

    // Passes over a stored list with the checks read() makes, keeping nothing.
    template <class Reader>
    static bool skip(Reader& r) {
        if (r.u2() != kVersion) r.fail();
        const uint32_t n = r.u4();
        if (!r.countFits(n, Item::kMinBytes, kCapacity)) return false;
        for (uint32_t i = 0; i < n; ++i)
            if (!Item::skip(r)) return false;
        return r.ok();
    }

    void write(FieldWriter& w) const {
        w.u2(static_cast<uint32_t>(version));
        w.u4(static_cast<uint32_t>(items_.size()));
        for (const Item& item : items_) item.write(w);
    }

    friend bool operator==(const TNSubList&, const TNSubList&) = default;

private:
    bool valid(int32_t i) const { return i >= 0 && i < count(); }

    std::vector<Item, arena::Allocator<Item>> items_;
};
