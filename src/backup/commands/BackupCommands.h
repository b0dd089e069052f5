#pragma once

#include <optional>

#include "backup/AutomaticCopies.h"
#include "core/TNString.h"
#include "mainwindow/ProgramObjects.h"

// The commands of the menu "Zálohování". Each returns true when it did what was asked.
namespace backup_commands {

// "Jednorázově zálohovat databázi Lumidex...": the catalogue, as it is in memory, into a
// chosen file with its covers beside it; the current file and the modified flag stay.
bool copyCatalogue(ProgramObjects& objects);
// "Jednorázově zálohovat databázi kontaktů...": the contacts into a chosen file.
bool copyContacts(ProgramObjects& objects);

// "Obnovit databázi Lumidex ze zálohy...", in two steps so that the caller can keep the search
// off the records while they are replaced: first the save question and the picker, then the
// copy's content as an unnamed, modified catalogue. The current file is not touched; the
// next save under a name of the user's choice brings the copy's covers along.
std::optional<TNString> chooseCatalogueToRestore(ProgramObjects& objects);
void restoreCatalogue(ProgramObjects& objects, const TNString& copy);
// "Obnovit databázi kontaktů ze zálohy...": the copy's contacts, modified and unnamed.
bool restoreContacts(ProgramObjects& objects);

// "Povolit automatické zálohování ...": flips the setting; true when it is now on (the page
// "AutomatickeZalohovani" then follows).
bool toggleAutomaticCopies(TNSetup& setup, BackedUpFile file);

}  // namespace backup_commands
