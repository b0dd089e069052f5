// Logging out and in, and the password a protected catalogue waits for.
#include "backup/InstallationSwitches.h"
#include "core/TNSetupItem.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/TfrmMain.h"

void TfrmMain::logOutAndIn() {
    // The account's data are saved or left as the user says before another account may be chosen.
    if (!unsavedDataMayBeLeft()) return;
    recovery_->discard();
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
            switch (catalogue_file::open(o_.document, wanted.path, wanted.adopt, services)) {
                case catalogue_file::OpenResult::Loaded:
                    if (wanted.afterOpen) wanted.afterOpen();
                    break;
                case catalogue_file::OpenResult::PasswordNeeded:
                    // Asked again: what the asking command does with the file still waits.
                    o_.document.passwordWanted->afterOpen = wanted.afterOpen;
                    break;
                case catalogue_file::OpenResult::NotLoaded:
                    break;
            }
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
