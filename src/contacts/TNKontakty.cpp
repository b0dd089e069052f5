/*
 * Holds the contacts in memory: starting a new address book, adding, finding, removing and
 * sorting. Contacts are addressed by position, which a removal or a sort can change, while the id
 * stays with the contact. viewStale links the steps: changes set it, and sort clears it.
 */
#include "contacts/TNKontakty.h"

#include <algorithm>
#include <limits>
#include <new>

#include "core/Cp1250.h"
#include "core/RemoveMarked.h"

TNKontakty::TNKontakty(const CharacterOrder& order) : order_(order) { reset(); }

void TNKontakty::reset() {
    modified = false;
    viewStale = false;
    creator = kDefaultCreator;
    contacts_.clear();
    nextContactId_ = 1;
    extensionFlag = 0;
    extensionLength = 0;
    sortMode = SortByName;
    sortDescending = false;
    // Matches neither sort mode, so the next sort runs although viewStale is clear.
    lastSortMode = -1;
    columns = TNSloupce();
    activeContact = TNKontakt();
    selectedContact = -1;
    groupSelection.rebuildNeeded = true;
    groups.clear();
    addDefaultGroups();
}

void TNKontakty::addDefaultGroups() {
    for (const char* name : {"Rodina", "Přátelé", "Kolegové", "Zákazníci", "Konkurenti"}) groups.add(cz(name), {});
}

int32_t TNKontakty::add(const TNString& fullName) {
    // Stopping at the largest id keeps the increment below from overflowing.
    if (full() || nextContactId_ == std::numeric_limits<int32_t>::max()) return -1;
    try {
        contacts_.emplace_back();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    TNKontakt& added = contacts_.back();
    added.fullName = fullName;
    added.id = nextContactId_++;
    // Only the view is marked here; `modified` is left to the caller, through markChanged.
    viewStale = true;
    return count() - 1;
}

int32_t TNKontakty::findById(int32_t id) const {
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].id == id) return i;
    return -1;
}

bool TNKontakty::remove(int32_t index) {
    if (index < 0 || index >= count()) return false;
    (*this)[index].removalMark = true;
    removeMarked(contacts_, [](const TNKontakt& c) { return c.removalMark; });
    selectedContact = -1;
    // Must come before sort, which returns early while the mode is unchanged and viewStale is
    // clear.
    markChanged();
    sort();
    return true;
}

void TNKontakty::sort() {
    if (sortMode == lastSortMode && !viewStale) return;
    if (sortMode == SortByName)
        std::stable_sort(contacts_.begin(), contacts_.end(), [this](const TNKontakt& a, const TNKontakt& b) {
            return order_.compare(a.fullName.view(), b.fullName.view()) < 0;
        });
    // Set in file order mode too, where the contacts simply stay as they are.
    lastSortMode = sortMode;
    viewStale = false;
}
