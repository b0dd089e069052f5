// The import page and the menu item that opens it.
#include "dialogs/ui/PageRegistry.h"
#include "importer/ui/ImportPage.h"
#include "importer/ui/ImportPages.h"
#include "mainwindow/ui/TfrmMain.h"

void registerImportPages(PageRegistry& pages) { pages.add("Import", PageRegistry::factoryOf<ImportPage>()); }

void connectImportCommands(TfrmMain& window) {
    QObject::connect(window.actions().importovat, &QAction::triggered, &window, [&window] {
        if (window.UniDialog("Import", 0, 0)) window.rebuildHeaderAndList();
    });
}
