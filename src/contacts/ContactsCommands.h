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

// Closing the program: modified contacts without a file name may be given one, then
// modified contacts are saved. False when the program must keep running (the user
// cancelled, or chose not to end after a failed save).
bool contactsAllowClose(TNKontakty& contacts, ContactsFileContext& context);
