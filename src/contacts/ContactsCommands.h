#pragma once

#include "contacts/ContactsFileContext.h"
#include "contacts/TNKontakty.h"

// The commands of the contacts file menu, and the contacts' part of closing the program.
// Each returns true when it did what was asked.

// When the contacts are modified, asks whether to save them first; Yes saves as "Uložit"
// does. True when the caller may go on: not modified, No, or Yes and the save succeeded.
bool offerToSaveContacts(TNKontakty& contacts, ContactsFileContext& context);

// "Nový...": after offerToSaveContacts, a new address book with no file name.
bool newContactsFile(TNKontakty& contacts, ContactsFileContext& context);
// "Otevřít...": after offerToSaveContacts, opens the chosen file as the current file.
bool openContactsFile(TNKontakty& contacts, ContactsFileContext& context);
// "Uložit": to "SouborKontakty", or as "Uložit jako..." while there is no file name.
bool saveContactsFile(TNKontakty& contacts, ContactsFileContext& context);
// "Uložit jako...": to a chosen file, which becomes the current file.
bool saveContactsFileAs(TNKontakty& contacts, ContactsFileContext& context);
// "Cesta aktuálního souboru kontaktů...".
void showContactsFilePath(ContactsFileContext& context);

// After a confirmed contact or groups page: saves to "SouborKontakty" at once and reports a
// failure. While the contacts have no file name nothing is written: they stay modified, and
// closing the program asks for one.
bool saveConfirmedChanges(TNKontakty& contacts, ContactsFileContext& context);

// A first start's address book: empty, and no file of its name yet. Nothing the user typed
// is at stake: closing makes its file without a question, and no recovery copy keeps it.
bool isUntouchedNewAddressBook(const TNKontakty& contacts, const ContactsFileContext& context);

// Leaving the contacts (closing the program, changing the user): modified contacts are saved
// only when the user says so, after choosing a file for ones without a name; No leaves every
// file as it was. False when the program must keep running (the user cancelled, or chose not
// to end after a failed save).
bool contactsAllowClose(TNKontakty& contacts, ContactsFileContext& context);
