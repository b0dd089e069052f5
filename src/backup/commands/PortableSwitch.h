#pragma once

#include "mainwindow/ProgramObjects.h"

namespace backup_commands {

// "Tato instalace je umístěna na přenosném flash disku...": switches portable mode, writes
// "flashdisk.dat", saves the users file under the base folder now in force and marks both data
// files modified. When the switch is complete the data files are given their places in the
// account's folder under the new base folder, so the next saves write them there; a file
// already lying there is first kept aside under a time-stamped name, and the covers go along.
// Returns the mode now in force.
bool switchPortableMode(ProgramObjects& objects);

}  // namespace backup_commands
