#pragma once

#include "mainwindow/ProgramObjects.h"

// The catalogue file commands of the main window and the catalogue's part of closing it.
// Each returns true when it did what was asked; the caller refreshes the views.
namespace catalogue_commands {

// "Nová databáze": after offerToSave, an empty catalogue without a file name. The caller
// then opens the catalogue's properties.
bool newCatalogue(ProgramObjects& objects);
// "Otevřít...": after offerToSave, the chosen file becomes the current catalogue. True when
// the catalogue was replaced, also by an empty one when the file could not be read.
bool openCatalogue(ProgramObjects& objects);

// "Uložit": to the current file, or as "Uložit jako..." while the catalogue has no file name.
bool save(ProgramObjects& objects);
// "Uložit jako...": to a chosen file, which becomes the current file.
bool saveAs(ProgramObjects& objects);

// Before the catalogue is replaced or the program ends: a modified catalogue may be saved
// first. True when the caller may go on: not modified, No, or Yes and the save succeeded
// (after a failed save nothing is replaced, so no change is lost).
bool offerToSave(ProgramObjects& objects);

// Leaving the catalogue (closing the program, changing the user): a modified catalogue is
// saved only when the user says so, after choosing a file for one without a name; No leaves
// every file as it was. False when the program must keep running (the user cancelled, or
// chose not to end after a failed save).
bool allowClose(ProgramObjects& objects);

// The file-name part of "SouborMediaList", proposed by the save pickers.
TNString proposedFileName(const TNSetup& setup);

}  // namespace catalogue_commands
