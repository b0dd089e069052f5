// Logging out and in, and the password a protected catalogue waits for.
#include "backup/InstallationSwitches.h"
#include "contacts/ContactsStorage.h"
#include "core/Cp1250.h"
#include "core/TNSetupItem.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/TfrmMain.h"

void TfrmMain::logOutAndIn() {
    // Everything of the account is on disk before another account may be chosen.
    if (o_.document.list.modified && !catalogue_commands::save(o_)) return;
    if (o_.contacts.modified) {
        ContactsFileContext contacts = startup::contactsContext(o_);
        if (!saveContacts(o_.contacts, o_.setup.getText(contactsSetting::kFile), true, contacts)) return;
    }
    storeSettings();
    if (!UniDialog("Login", 0, 0)) return;

    o_.locations.setPortable(installation::readPortableFlag(o_.locations.programFolder()));
    {
        const auto hold = search_->holdRecords();
        bringUpData();
    }
    finishBringingUp();
}

void TfrmMain::askCataloguePasswordLater() {
    if (o_.document.passwordWanted) timerHeslo_.start();
}

void TfrmMain::askCataloguePassword() {
    if (!o_.document.passwordWanted) return;
    {
        const auto hold = search_->holdRecords();
        o_.document.makeNew();
        o_.setup.setText("VlozeneHesloDB", "", setupType::ShortText);
    }
    rebuildHeaderAndList();
    const bool given = UniDialog("ZadatHesloDatabaze", 0, 0);
    {
        const auto hold = search_->holdRecords();
        const CatalogueDocument::PasswordWanted wanted = *o_.document.passwordWanted;
        o_.document.passwordWanted.reset();
        if (given) {
            CatalogueFileServices services = startup::catalogueServices(o_);
            const BusyCursor busy(o_.platform);
            if (catalogue_file::open(o_.document, wanted.path, wanted.adopt, services) ==
                    catalogue_file::OpenResult::Loaded &&
                wanted.afterOpen)
                wanted.afterOpen();
        } else {
            // Given up: an empty catalogue without a name, so that nothing offers to save it
            // over the protected file.
            catalogue_commands::newCatalogue(o_);
        }
    }
    refreshTitles();
    rebuildHeaderAndList();
    // The file may have got another password meanwhile.
    askCataloguePasswordLater();
}
