/*
 * Joins the features to the running program in one place: they add their pages to the dialog
 * host's registry, and backup, import, list output and help are also connected to the window. The
 * callers run it once, when the window, the host and the online services exist, and before they
 * make the host the window's page opener.
 */
#include "app/ProgramWiring.h"

#include "backup/ui/BackupPages.h"
#include "contacts/ui/AddressBookPages.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/InformationPages.h"
#include "document/ui/CataloguePages.h"
#include "editor/ui/RecordEditorPages.h"
#include "help/ui/HelpCommands.h"
#include "importer/ui/ImportPages.h"
#include "lending/ui/LendingPages.h"
#include "listexport/ui/ListOutputCommands.h"
#include "lists/ui/ListPages.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/ui/OnlinePages.h"
#include "users/ui/UserPages.h"

void wireProgram(TfrmMain& window, DialogHost& dialogs, ProgramObjects& objects, HttpClient& http,
                 AutoFillService& autoFill) {
    registerInformationPages(dialogs.pages());
    // The editor pages and the online pages share this one service.
    registerRecordEditorPages(dialogs.pages(), &autoFill);
    registerListPages(dialogs.pages());
    registerAddressBookPages(dialogs.pages());
    registerLendingPages(dialogs.pages());
    registerBackupPages(dialogs.pages());
    connectBackupCommands(window, objects);
    registerOnlinePages(dialogs.pages(), http, autoFill);
    registerUserPages(dialogs.pages());
    registerCataloguePages(dialogs.pages());
    registerImportPages(dialogs.pages());
    connectImportCommands(window);
    connectListOutput(window, objects, dialogs.pages());
    connectHelpCommands(window, objects);
}
