// Closing the main window: the save questions, then the settings and files that outlive it.
#include <QCloseEvent>

#include "contacts/ContactsCommands.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/TfrmMain.h"
#include "sound/TZvuk.h"
#include "users/AccountFolders.h"
#include "users/RegistryValues.h"

bool TfrmMain::unsavedDataMayBeLeft() {
    if (!catalogue_commands::allowClose(o_)) return false;
    ContactsFileContext contacts = startup::contactsContext(o_);
    return contactsAllowClose(o_.contacts, contacts);
}

bool TfrmMain::closeQueryAllows() {
    if (!unsavedDataMayBeLeft()) return false;
    if (!o_.setup.getFlag("NezobrazovatViteZe")) UniDialog("ViteZe", 0, 0);
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The program may have been told to end while a question was open.
    if (!closing_ && closeQueryAllows() && !closing_) {
        closing_ = true;
        recovery_->discard();
        finishClosing();
    }
    event->setAccepted(closing_);
}

void TfrmMain::endWithoutQuestions() {
    if (closing_) return;
    closing_ = true;
    recovery_->keepNow();
    finishClosing();
    hide();
}

void TfrmMain::finishClosing() {
    o_.global.quit = true;
    search_->stop();
    if (sound_) sound_->stop();
    if (services_) services_->stop();
    saveUsers(o_.locations, o_.users);
    storeSettings();
}

void TfrmMain::storeSettings() {
    UlozHodnotyNastaveni();
    storeSavingType(o_.setup, o_.locations.portable());
    // Empty once the account was deleted: nothing of it is written back.
    if (!o_.common.dataFolder().empty()) o_.setup.save(o_.common.dataFolder() / TNSetup::fileName());
    writeRegistryValues(o_.locations, o_.users.activeLogin(), o_.setup);
}
