#pragma once

#include "contacts/ContactsFileContext.h"
#include "contacts/TNKontakty.h"
#include "core/TNString.h"

// Opens a contacts file. As the current file it becomes "SouborKontakty"; otherwise (a
// restored safety copy) the contacts come in modified and "SouborKontakty" is emptied, so
// they must be saved under a new name. A file that cannot be used gives false:
// - a missing file (or a path too short or not absolute to name one) gives a new address
//   book, marked modified; as the current file it takes that name, to be saved there later;
// - a foreign or damaged file gives the same new address book but empties "SouborKontakty",
//   so the empty book never silently replaces that file or the previous current file;
// - a file that exists but cannot be read changes nothing.
// The user is told about a missing, foreign or damaged file once some contacts file has
// ever been opened. In portable mode the current file is taken from the data folder.
bool openContacts(TNKontakty& contacts, const TNString& path, bool asCurrentFile, ContactsFileContext& context);

// Writes the contacts so that a failed save keeps the previous file; false then, with the
// modified flag and "SouborKontakty" as they were. As the current file a save clears the
// modified flag and makes the path "SouborKontakty". Every save is followed by the
// automatic safety copy while "PovolitZalohovaniKontaktu" is on.
bool saveContacts(TNKontakty& contacts, const TNString& path, bool asCurrentFile, ContactsFileContext& context);
