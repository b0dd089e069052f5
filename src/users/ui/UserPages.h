#pragma once

#include "dialogs/ui/PageRegistry.h"

struct ProgramObjects;

// The local accounts' pages: "Login", "NovyUzivatel" and "NastaveniUzivatele" (kind: the tab
// it opens on, index: the account).
void registerUserPages(PageRegistry& pages);

// Before any of the account's data is loaded: an active account with a password and without
// automatic log-in must log in first. False when the user ended the program on "Login";
// nothing has been written then.
bool passStartupLogin(ProgramObjects& objects);
