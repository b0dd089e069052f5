// Closing the main window: the save questions, then the settings and files that outlive it.
#include <QCloseEvent>

#include "contacts/ContactsCommands.h"
#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/TfrmMain.h"
#include "sound/TZvuk.h"
#include "users/AccountFolders.h"
#include "users/RegistryValues.h"

void TfrmMain::konec() {
    if (!catalogue_commands::offerToSave(o_)) return;
    ContactsFileContext contacts = startup::contactsContext(o_);
    if (!offerToSaveContacts(o_.contacts, contacts)) return;
    close();
}

bool TfrmMain::closeQueryAllows() {
    if (!catalogue_commands::allowClose(o_)) return false;
    ContactsFileContext contacts = startup::contactsContext(o_);
    if (!contactsAllowClose(o_.contacts, contacts)) return false;
    if (!o_.setup.getFlag("NezobrazovatViteZe")) UniDialog("ViteZe", 0, 0);
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (closing_ || !closeQueryAllows()) {
        event->setAccepted(closing_);
        return;
    }
    closing_ = true;
    finishClosing();
    event->accept();
}

void TfrmMain::finishClosing() {
    o_.global.quit = true;
    search_->stop();
    if (sound_) sound_->stop();
    if (services_) services_->stop();
    saveUsers(o_.locations, o_.users);
    storeSettings();
    if (o_.contacts.modified) {
        ContactsFileContext contacts = startup::contactsContext(o_);
        saveContacts(o_.contacts, o_.setup.getText(contactsSetting::kFile), true, contacts);
    }
}

void TfrmMain::storeSettings() {
    UlozHodnotyNastaveni();
    storeSavingType(o_.setup, o_.locations.portable());
    // Empty once the account was deleted: nothing of it is written back.
    if (!o_.common.dataFolder().empty()) o_.setup.save(o_.common.dataFolder() / TNSetup::fileName());
    writeRegistryValues(o_.locations, o_.users.activeLogin(), o_.setup);
}
