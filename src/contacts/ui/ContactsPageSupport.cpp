/*
 * Gives the address book's pages shared access to the contacts, saving, and the conversion between
 * group ids and list ticks. groupNames() and groupTicks() walk the groups in the same order, so
 * position i means the same group in both, and tickedIds() relies on that order to get back to
 * ids.
 */
#include "contacts/ui/ContactsPageSupport.h"

#include <algorithm>

#include "contacts/ContactsCommands.h"
#include "contacts/ContactsMessages.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/DialogPage.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/StartupSteps.h"

namespace contacts_page {

TNKontakty& contactsOf(PageContext& context) { return context.objects.contacts; }

void saveConfirmed(PageContext& context) {
    // The file context is built afresh for each save from the program objects.
    ContactsFileContext file = startup::contactsContext(context.objects);
    saveConfirmedChanges(context.objects.contacts, file);
}

std::vector<QString> groupNames(const TNSkupinyKontaktu& groups) {
    std::vector<QString> names;
    for (const TNSkupinaKontaktu& group : groups.groups()) names.push_back(toQString(group.name));
    return names;
}

// Ids that match no group leave no trace in the result.
std::vector<bool> groupTicks(const TNSkupinyKontaktu& groups, const std::vector<int32_t>& ids) {
    std::vector<bool> ticks;
    for (const TNSkupinaKontaktu& group : groups.groups())
        ticks.push_back(std::find(ids.begin(), ids.end(), group.id) != ids.end());
    return ticks;
}

std::vector<int32_t> tickedIds(const TNSkupinyKontaktu& groups, const std::vector<bool>& ticks) {
    std::vector<int32_t> ids;
    // Ticks true, false, true over groups 4, 7 and 9 give ids 4 and 9. The second bound guards
    // against a tick list shorter than the groups.
    for (int32_t i = 0; i < groups.count() && static_cast<size_t>(i) < ticks.size(); ++i)
        if (ticks[static_cast<size_t>(i)]) ids.push_back(groups[i].id);
    return ids;
}

bool openNewContact(PageContext& context) {
    if (contactsOf(context).full()) {
        context.objects.platform.messageBox(contactsMessage::limitReached(), contactsMessage::limitTitle(),
                                            Platform::Buttons::Ok, Platform::Icon::Information);
        return false;
    }
    // ContactPage::prepare() treats an index that names no contact as a new one, hence -1. The
    // result says only that the page was opened, not that a contact was saved.
    context.dialog.UniDialog("NovyKontakt", 0, -1);
    return true;
}

}  // namespace contacts_page
