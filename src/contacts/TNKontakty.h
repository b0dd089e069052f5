#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/TNSloupce.h"
#include "contacts/TNIndexySkupin.h"
#include "contacts/TNKontakt.h"
#include "contacts/TNSkupinyKontaktu.h"
#include "core/CharacterOrder.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// The address book: the contacts, their groups and what the contacts file carries besides.
class TNKontakty {
public:
    static constexpr int32_t kCapacity = 5000;
    static constexpr std::string_view kMagic = "QvtzContacts";
    static constexpr uint16_t kFileVersion = 1;
    static constexpr std::string_view kDefaultCreator = "pelnik-2";

    enum SortMode : int32_t { SortByName = 0, SortFileOrder = 1 };

    // A new address book, as after reset().
    explicit TNKontakty(const CharacterOrder& order);

    bool modified = false;   // changed since the last save as the current file
    bool viewStale = false;  // changed since last sorted or listed
    TNString creator;
    TNSkupinyKontaktu groups;
    TNSkupinyKontaktu workingGroups;  // the groups page edits this copy
    // As read from the file; the file is always written without extension bytes.
    int32_t extensionFlag = 0;
    int32_t extensionLength = 0;
    int32_t sortMode = SortByName;
    bool sortDescending = false;  // carried for the settings; contacts always sort ascending
    int32_t lastSortMode = -1;
    TNSloupce columns;              // carried in the file, not shown by this program
    TNKontakt activeContact;        // the contact page's edit buffer
    int32_t selectedContact = -1;   // position chosen in the address book, -1 for none
    TNIndexySkupin groupSelection;  // the address book's group filter, kept for the run

    // No contacts, the five default groups, creator "pelnik-2", next id 1, both flags clear.
    void reset();

    int32_t count() const { return static_cast<int32_t>(contacts_.size()); }
    TNKontakt& operator[](int32_t index) { return contacts_[static_cast<size_t>(index)]; }
    const TNKontakt& operator[](int32_t index) const { return contacts_[static_cast<size_t>(index)]; }
    std::span<const TNKontakt> contacts() const { return contacts_; }
    int32_t nextContactId() const { return nextContactId_; }
    bool full() const { return count() >= kCapacity; }
    // Position of the contact with that id, or -1.
    int32_t findById(int32_t id) const;
    // The contact chosen in the address book, or null.
    const TNKontakt* selected() const { return valid(selectedContact) ? &(*this)[selectedContact] : nullptr; }
    bool valid(int32_t index) const { return index >= 0 && index < count(); }

    // Appends a contact with that name, every other field at its default and the next id.
    // It stays at the end until the next sort. Its index, or -1 when the address book is
    // full, the ids have run out or memory runs out.
    int32_t add(const TNString& fullName);
    // Removes the contact and sorts the rest; the selection is cleared, as positions change.
    // False for an index outside the list.
    bool remove(int32_t index);
    // The page that edited contacts or groups reports it.
    void markChanged() {
        modified = true;
        viewStale = true;
    }
    // By full name in the character order, ascending; equal names keep their order. Does
    // nothing when the mode has not changed and nothing changed since the last sort.
    void sort();

    // The whole file, header included. A foreign, damaged or cut-off file fails the reader
    // and leaves a new address book. The contacts stay in file order.
    bool read(FieldReader& r);
    // Always without extension bytes.
    void write(FieldWriter& w) const;

private:
    bool readBody(FieldReader& r);
    void addDefaultGroups();

    const CharacterOrder& order_;
    std::vector<TNKontakt> contacts_;
    int32_t nextContactId_ = 1;
};
