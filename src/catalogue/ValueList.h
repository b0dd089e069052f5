#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/CharacterOrder.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// The five catalogue-wide lists of named values that records refer to by identifier.
enum class ValueListKind { Kategorie, KeyWords, VideoRegiony, VideoZvuky, VideoTitulky };

struct ValueListEntry {
    int32_t identifier = 0;
    TNString name;

    friend bool operator==(const ValueListEntry&, const ValueListEntry&) = default;
};

// The entries a new catalogue starts with.
struct ValueListDefaults {
    std::span<const std::string_view> names;  // UTF-8, in the order they are added
    bool sortedAfterAdding = false;
};
const ValueListDefaults& valueListDefaults(ValueListKind kind);

// A list of named values in display order. Identifiers come from a counter that is stored
// with the list and never goes back, so an identifier once given is never given again.
class ValueList {
public:
    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    const std::vector<ValueListEntry>& entries() const { return entries_; }
    const ValueListEntry& at(int32_t index) const { return entries_[static_cast<size_t>(index)]; }
    int32_t nextIdentifier() const { return nextIdentifier_; }

    // Releases every entry and adds the defaults with fresh identifiers; the counter goes on.
    bool resetToDefaults(const CharacterOrder& order);
    // Grows with empty entries (identifier 0) or shrinks from the end.
    bool resize(int32_t newCount);
    // The new entry's index, or -1 when memory or identifiers run out.
    int32_t add(const TNString& name);
    bool rename(int32_t index, const TNString& name);
    // The entries after it move up by one.
    bool remove(int32_t index);
    bool swap(int32_t first, int32_t second);

    int32_t indexOfId(int32_t identifier) const;
    int32_t idAt(int32_t index) const;

    // Entries whose names compare equal keep their relative order.
    void sortByName(const CharacterOrder& order);

    // Replaces the whole list from a list block. On any failure the list is left as it was.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;

protected:
    explicit ValueList(ValueListKind kind) : kind_(kind) {}

    bool copyFrom(const ValueList& other);
    // The index of the entry named so apart from the case of A-Z; else the index of a new
    // entry when asked to add one, else -1.
    int32_t findByName(const TNString& name, bool addWhenMissing);

private:
    ValueListKind kind_;
    std::vector<ValueListEntry> entries_;
    int32_t nextIdentifier_ = 1;
};

// One list class per kind, so a list can only be copied from a list of its own kind.
template <ValueListKind Kind>
class ValueListOf : public ValueList {
public:
    ValueListOf() : ValueList(Kind) {}

    bool copyFrom(const ValueListOf& other) { return ValueList::copyFrom(other); }

    // Names received from the server are turned into identifiers only for these two kinds.
    int32_t findByName(const TNString& name, bool addWhenMissing) requires(Kind == ValueListKind::Kategorie ||
                                                                           Kind == ValueListKind::KeyWords) {
        return ValueList::findByName(name, addWhenMissing);
    }
};
