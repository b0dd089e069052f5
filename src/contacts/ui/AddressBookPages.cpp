/*
 * Registers the contact pages under the names by which UniDialog opens them, so a name changed
 * here must also change in the calls that pass it.
 */
#include "contacts/ui/AddressBookPages.h"

#include "contacts/ui/AddressBookPage.h"
#include "contacts/ui/BirthdayPage.h"
#include "contacts/ui/ContactGroupsPage.h"
#include "contacts/ui/ContactPage.h"
#include "dialogs/ui/PageRegistry.h"

void registerAddressBookPages(PageRegistry& pages) {
    pages.add("Adresar", PageRegistry::factoryOf<AddressBookPage>());
    pages.add("NovyKontakt", PageRegistry::factoryOf<ContactPage>());
    pages.add("SkupinyKontaktu", PageRegistry::factoryOf<ContactGroupsPage>());
    pages.add("Narozeniny", PageRegistry::factoryOf<BirthdayPage>());
}
