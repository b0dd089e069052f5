#pragma once

#include <functional>

#include "contacts/ContactsFileContext.h"
#include "document/CatalogueFile.h"
#include "mainwindow/ProgramObjects.h"

// The data part of starting the program, in the order the later steps rely on.
namespace startup {

// The referral code, the active account (the default one when the users file has none),
// its data folder, its settings file, the registry values and the default file paths.
// False when no data folder can be reached; the program then runs on defaults.
bool loadAccount(ProgramObjects& objects);

// Opens "SouborKontakty" and then "SouborMediaList" as the current files; a missing file
// gives an empty one (the very first catalogue holds the example records), a damaged one
// its message and an empty one. `meanwhile` runs while the catalogue file is read, on a
// thread of its own: it must leave the catalogue document alone.
catalogue_file::OpenResult openFiles(ProgramObjects& objects, const std::function<void()>& meanwhile = {});

// What opening and saving the catalogue and the contacts need, for the current account.
CatalogueFileServices catalogueServices(ProgramObjects& objects);
ContactsFileContext contactsContext(ProgramObjects& objects);

}  // namespace startup
