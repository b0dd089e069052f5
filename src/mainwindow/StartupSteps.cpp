/*
 * Prepares an account's settings and then opens its two data files. loadAccount() must come first,
 * since the later functions take the file names from o.setup and the data folder from o.common.
 * The contexts they build carry callbacks that start the automatic backups after a save.
 */
#include "mainwindow/StartupSteps.h"

#include "backup/InstallationSwitches.h"
#include "catalogue/CoversFolder.h"
#include "contacts/ContactsStorage.h"
#include "core/FileHelpers.h"
#include "core/PathText.h"
#include "users/AccountFolders.h"
#include "users/DefaultFilePaths.h"
#include "users/RegistryValues.h"

namespace startup {

bool loadAccount(ProgramObjects& o) {
    o.referralCode = installation::readReferralCode(o.locations.programFolder());
    // In portable mode the key of remembered passwords lies outside the data folders.
    if (o.locations.portable() && !o.locations.secretKeyFile().empty())
        makeFolderPath(o.locations.secretKeyFile().parent_path());
    // The order matters from here: the folder locates the settings file, and the registry values
    // and default paths are applied to the settings already loaded.
    const auto dataFolder = goToDataFolder(o.locations, o.users, true);
    if (!dataFolder) return false;
    o.common.setDataFolder(*dataFolder);
    o.setup.reset();
    o.setup.load(*dataFolder / TNSetup::fileName());
    const std::string login(o.users.activeLogin());
    readRegistryValues(o.locations, login, o.setup);
    return decideDefaultFilePaths(o.setup, *dataFolder);
}

// The context keeps a pointer to the clock and a callback referring to the program objects, so
// they must outlive it.
ContactsFileContext contactsContext(ProgramObjects& o) {
    ContactsFileContext context(o.setup, o.platform);
    if (o.locations.portable()) context.portableDataFolder = fromPath(o.common.dataFolder()).value_or(TNString());
    context.clock = &o.clock;
    context.automaticCopy = [&o](const TNString& written) { o.backups.afterContactsSave(written); };
    return context;
}

CatalogueFileServices catalogueServices(ProgramObjects& o) {
    CatalogueFileServices services(o.setup, o.platform, o.verifier, o.clock);
    services.portable = o.locations.portable();
    services.userDataFolder = o.common.dataFolder();
    services.afterSave = [&o](const TNString&, bool) {
        // Read when the save happens, not when the services are made, so the covers folder follows
        // the catalogue's file name at that moment.
        const TNMediaList& list = o.document.list;
        o.backups.afterCatalogueSave(list, coversFolder(list.fileName, o.common.dataFolder(), o.locations.portable()));
    };
    return services;
}

catalogue_file::OpenResult openFiles(ProgramObjects& o, const std::function<void()>& meanwhile) {
    ContactsFileContext contacts = contactsContext(o);
    openContacts(o.contacts, o.setup.getText(contactsSetting::kFile), true, contacts);
    CatalogueFileServices services = catalogueServices(o);
    const TNString file = o.setup.getText("SouborMediaList");
    // A thread of its own only pays when there is work to overlap: its memory comes fresh.
    if (!meanwhile) return catalogue_file::open(o.document, file, true, services);
    // Contacts are finished by now. The callback runs here on the calling thread, and finish()
    // then gives the result of the opening; services stays alive until that return.
    catalogue_file::BackgroundOpen catalogue(o.document, file, true, services);
    meanwhile();
    return catalogue.finish();
}

}  // namespace startup
