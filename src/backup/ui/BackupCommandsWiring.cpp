// The menu "Zálohování" and the portable switch, tied to the main window.
#include <QPointer>

#include "backup/commands/BackupCommands.h"
#include "backup/commands/PortableSwitch.h"
#include "backup/ui/BackupPages.h"
#include "dialogs/ui/PageRegistry.h"
#include "mainwindow/ui/TfrmMain.h"

namespace {

// Takes the marks from the settings, not from the actions: Qt flips a checkable action on a click
// by itself, before the command has decided anything.
void showAutomaticCopyMarks(MainActions& a, const TNSetup& setup) {
    a.automatickeZalohovaniDatabaze->setChecked(setup.getFlag(backupSetting::kCatalogueOn));
    a.automatickeZalohovaniKontaktu->setChecked(setup.getFlag(backupSetting::kContactsOn));
}

// Has to agree with the constructor of AutomaticCopiesPage, which takes 1 for the contacts and any
// other number for the catalogue.
int32_t pageKind(BackedUpFile file) { return file == BackedUpFile::Contacts ? 1 : 0; }

}  // namespace

void registerBackupPages(PageRegistry& pages) {
    pages.add("AutomatickeZalohovani", PageRegistry::factoryOf<AutomaticCopiesPage>());
}

// The handlers keep references to the program's objects and to the window's actions, so the
// objects have to outlive the window. The small lambdas are captured by value, because they are
// locals of this function.
void connectBackupCommands(TfrmMain& window, ProgramObjects& o) {
    MainActions& a = window.actions();
    const auto showMarks = [&a, &setup = o.setup] { showAutomaticCopyMarks(a, setup); };
    // A save can still run after the window has gone (the program's objects outlive it).
    QPointer<TfrmMain> alive(&window);
    o.backups.switchedOff = [alive, &setup = o.setup](BackedUpFile) {
        if (alive) showAutomaticCopyMarks(alive->actions(), setup);
    };
    QObject::connect(&window, &QObject::destroyed, [&o] { o.backups.switchedOff = nullptr; });

    // The marks are read again once the dialog returns, since saving the page may have changed the
    // enabled flag.
    const auto openPage = [&window, showMarks](BackedUpFile file) {
        window.UniDialog("AutomatickeZalohovani", pageKind(file), 0);
        showMarks();
    };
    // The page opens only when the copies were just switched on. After switching off, the call
    // below is the one that updates the mark.
    const auto toggle = [&o, openPage, showMarks](BackedUpFile file) {
        if (backup_commands::toggleAutomaticCopies(o.setup, file)) openPage(file);
        showMarks();
    };

    QObject::connect(a.zalohovatDatabazi, &QAction::triggered, &window, [&o] { backup_commands::copyCatalogue(o); });
    QObject::connect(a.obnovitDatabazi, &QAction::triggered, &window, [&window, &o] {
        const auto copy = backup_commands::chooseCatalogueToRestore(o);
        if (!copy) return;
        {
            // The hold lasts only for this block. The picker has already closed by then, so the
            // search does not wait for the user, and it is released before the list is rebuilt.
            const auto hold = window.searchWorker().holdRecords();
            backup_commands::restoreCatalogue(o, *copy);
        }
        window.refreshTitles();
        window.rebuildHeaderAndList();
        window.askCataloguePasswordLater();
    });
    QObject::connect(a.automatickeZalohovaniDatabaze, &QAction::triggered, &window,
                     [toggle] { toggle(BackedUpFile::Catalogue); });
    QObject::connect(a.nastaveniZalohovaniDatabaze, &QAction::triggered, &window,
                     [openPage] { openPage(BackedUpFile::Catalogue); });

    a.flashDisk->setChecked(o.locations.portable());
    // The click has already flipped the mark, so the returned mode corrects it: after a No to the
    // question the tick disappears again. setChecked does not emit triggered, so the command is
    // not run twice.
    QObject::connect(a.flashDisk, &QAction::triggered, &window,
                     [&a, &o] { a.flashDisk->setChecked(backup_commands::switchPortableMode(o)); });

    QObject::connect(a.zalohovatKontakty, &QAction::triggered, &window, [&o] { backup_commands::copyContacts(o); });
    QObject::connect(a.obnovitKontakty, &QAction::triggered, &window, [&o] { backup_commands::restoreContacts(o); });
    QObject::connect(a.automatickeZalohovaniKontaktu, &QAction::triggered, &window,
                     [toggle] { toggle(BackedUpFile::Contacts); });
    QObject::connect(a.nastaveniZalohovaniKontaktu, &QAction::triggered, &window,
                     [openPage] { openPage(BackedUpFile::Contacts); });
}
