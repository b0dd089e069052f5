/*
 * Registers the account pages by name and runs the log-in page before the main window exists. The
 * start-up check calls goToDataFolder first and then looks at the active account; it builds a page
 * host of its own only when that account has a password and no automatic log-in.
 */
#include "users/ui/UserPages.h"

#include <QGuiApplication>
#include <QScreen>

#include "dialogs/ui/DialogHost.h"
#include "mainwindow/ProgramObjects.h"
#include "users/AccountFolders.h"
#include "users/ui/AccountSettingsPage.h"
#include "users/ui/LoginPage.h"
#include "users/ui/NewAccountPage.h"

void registerUserPages(PageRegistry& pages) {
    pages.add("Login", PageRegistry::factoryOf<LoginPage>());
    pages.add("NovyUzivatel", PageRegistry::factoryOf<NewAccountPage>());
    pages.add("NastaveniUzivatele", PageRegistry::factoryOf<AccountSettingsPage>());
}

bool passStartupLogin(ProgramObjects& objects) {
    if (!goToDataFolder(objects.locations, objects.users, false)) return true;
    const TNUzivatele& users = objects.users;
    const int32_t active = users.active();
    if (!users.isValidIndex(active)) return true;
    const TNUzivatel& account = users.at(active);
    if (account.password.empty() || account.autoLogin) return true;

    // The main window does not exist yet: the page centres on the screen instead.
    QWidget screenArea;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) screenArea.setGeometry(screen->availableGeometry());
    DialogHost host(screenArea, objects);
    // This host has its own registry, so the pages must be in it before UniDialog asks for
    // "Login".
    registerUserPages(host.pages());
    return host.UniDialog("Login", 0, 0);
}
