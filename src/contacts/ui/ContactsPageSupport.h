#pragma once

#include <QString>
#include <vector>

#include "contacts/TNKontakty.h"

struct PageContext;

// What the address book's pages share.
namespace contacts_page {

TNKontakty& contactsOf(PageContext& context);
// Saves the contacts after a confirmed page, telling the user when that fails.
void saveConfirmed(PageContext& context);
// The group names in group order, as the lists show them.
std::vector<QString> groupNames(const TNSkupinyKontaktu& groups);
// Per group, whether the ids name it.
std::vector<bool> groupTicks(const TNSkupinyKontaktu& groups, const std::vector<int32_t>& ids);
// The ids of the ticked groups, in group order.
std::vector<int32_t> tickedIds(const TNSkupinyKontaktu& groups, const std::vector<bool>& ticks);
// Opens "NovyKontakt" for a new contact unless the address book is full, which is said
// instead. True when the page was opened.
bool openNewContact(PageContext& context);

}  // namespace contacts_page
