#pragma once

#include "mainwindow/ProgramObjects.h"
#include "mainwindow/RecoveryKeeper.h"

// At start-up and after a log-in, once the account's files are open: copies left by a run
// that did not end cleanly are offered back, one question for each file. Yes brings the
// copy in as unsaved changes of its file (a protected catalogue asks for its password
// first); No puts the copy aside.
void offerRecovery(ProgramObjects& objects, RecoveryKeeper& keeper);
