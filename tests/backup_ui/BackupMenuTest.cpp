/*
 * Drives the backup items of the main window's menu with real dialogs and checks settings, tick
 * marks, files and messages. Each test triggers menu actions; where a dialog is expected, its
 * steps are handed over beforehand, since the trigger returns only after the dialog has closed.
 * File pickers and message boxes go through the scripted platform, so their results are queued in
 * chosenFiles. The tick marks mirror the settings, and several tests change one side and look at
 * the other.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "backup/ui/BackupPages.h"
#include "core/PathText.h"
#include "core/TNSetupItem.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/NextDialog.h"
#include "support/WindowFixture.h"

namespace {

// The main window with the real dialogs and the backup commands, as the program wires them.
struct BackupMenu : WindowFixture, ::testing::Test {
    BackupMenu() {
        makeWindow([this](DialogHost& h) {
            registerBackupPages(h.pages());
            connectBackupCommands(*window, *objects);
        });
        window->show();
        // Whatever was reported while the window was built and shown is dropped, so the tests can
        // count messages from zero.
        platform.messages.clear();
        std::filesystem::create_directories(copies());
        // The settings page refuses folders that other users can write to, so the rights are set
        // outright and do not depend on the umask.
        std::filesystem::permissions(copies(), std::filesystem::perms::owner_all);
    }

    std::filesystem::path copies() const { return folder / "zalohy"; }
    MainActions& actions() { return window->actions(); }
    TNSetup& setup() { return objects->setup; }

    // The steps run on the dialog that opens next; one they leave open is then closed.
    void whenDialogShows(std::function<void(TfrmUnidlg&)> steps) {
        ::whenDialogShows(timerOwner, [this, steps = std::move(steps)](TfrmUnidlg& dialog) {
            // Counted before the steps run, so a failed assertion that leaves them early does not
            // hide that a dialog opened.
            ++dialogsShown;
            steps(dialog);
        });
    }

    static void typeFolder(TfrmUnidlg& dialog, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>("diredit16Slozka");
        ASSERT_NE(edit, nullptr);
        // Typed keys would otherwise be added to the text already there; with everything selected
        // the first key replaces it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    int dialogsShown = 0;
};

}  // namespace

TEST_F(BackupMenu, EnablingOpensThePageWhichRefusesAMissingOrSharedFolder) {
    ASSERT_FALSE(actions().automatickeZalohovaniDatabaze->isChecked());
    whenDialogShows([this](TfrmUnidlg& dialog) {
        auto* tick = dialog.findChild<QCheckBox*>("check16Povolit");
        ASSERT_NE(tick, nullptr);
        EXPECT_EQ(tick->text(), QString::fromUtf8("Povolit automatické zálohování databáze Orvanta Lumidex"));
        // The page opens already ticked because the user reached it by enabling the copies; 30 is
        // the number offered when none was stored.
        EXPECT_TRUE(tick->isChecked());
        EXPECT_EQ(dialog.findChild<QSpinBox*>("spin16Pocet")->value(), 30);

        // The folder nic is never created, so saving must be refused and the dialog must stay open
        // with its message.
        typeFolder(dialog, QString::fromStdString((copies() / "nic").string()));
        dialog.btnUlozit()->click();
        ASSERT_TRUE(dialog.isVisible());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Zadaná složka neexistuje!");
        EXPECT_EQ(platform.messages[0].caption, "Chyba");

        const auto shared = copies() / "sdilena";
        std::filesystem::create_directory(shared);
        // Mode 01777 lets everyone write, and its sticky bit, which limits deleting to the owners
        // of files, is not enough for the page to accept the folder.
        std::filesystem::permissions(shared, std::filesystem::perms(01777));
        typeFolder(dialog, QString::fromStdString(shared.string()));
        dialog.btnUlozit()->click();
        ASSERT_TRUE(dialog.isVisible());
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[1].text,
                  "Do zadané složky mohou zapisovat i jiní uživatelé počítače.\nZálohy by tam mohl kdokoli číst "
                  "nebo podvrhnout. Zvolte prosím složku, do které smíte zapisovat jen vy.");

        // The same dialog is still open after two refusals, and a good folder now closes it; a
        // refusal does not end the editing.
        typeFolder(dialog, QString::fromStdString(copies().string()));
        dialog.findChild<QSpinBox*>("spin16Pocet")->setValue(5);
        dialog.btnUlozit()->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    actions().automatickeZalohovaniDatabaze->trigger();
    EXPECT_EQ(dialogsShown, 1);
    // The mark and the stored values are compared after the dialog has closed, when the action has
    // taken over its result.
    EXPECT_TRUE(actions().automatickeZalohovaniDatabaze->isChecked());
    EXPECT_TRUE(setup().getFlag("PovolitZalohovaniMediaListu"));
    EXPECT_EQ(toPath(setup().getText("SlozkaZalohovaniMediaListu")), copies());
    EXPECT_EQ(setup().getInt("PocetAutomatickychZaloh"), 5);

    // Disabling opens nothing.
    actions().automatickeZalohovaniDatabaze->trigger();
    // The count stays at 1, which shows that no page opened the second time.
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(actions().automatickeZalohovaniDatabaze->isChecked());
    EXPECT_FALSE(setup().getFlag("PovolitZalohovaniMediaListu"));
}

TEST_F(BackupMenu, TheContactsPageStoresAnEmptyFolderAndTheTick) {
    // The settings are written directly, and the page has to pick them up when it opens.
    setup().setInt("PovolitZalohovaniKontaktu", 1, setupType::Flag);
    setup().setText("SlozkaZalohovaniKontaktu", fromPath(copies()).value(), setupType::Text);
    whenDialogShows([](TfrmUnidlg& dialog) {
        auto* tick = dialog.findChild<QCheckBox*>("check16Povolit");
        EXPECT_EQ(tick->text(), QString::fromUtf8("Povolit automatické zálohování Adresáře kontaktů"));
        EXPECT_TRUE(tick->isChecked());
        QTest::mouseClick(tick, Qt::LeftButton);
        // An empty folder passes here because the tick is off; the page closes without the message
        // about a missing folder.
        dialog.findChild<QLineEdit*>("diredit16Slozka")->clear();
        dialog.btnUlozit()->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    actions().nastaveniZalohovaniKontaktu->trigger();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(setup().getFlag("PovolitZalohovaniKontaktu"));
    EXPECT_TRUE(setup().getText("SlozkaZalohovaniKontaktu").empty());
    EXPECT_FALSE(actions().automatickeZalohovaniKontaktu->isChecked());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BackupMenu, AMissingFolderClearsTheMarkWhileTheSaveSucceeds) {
    setup().setInt("PovolitZalohovaniMediaListu", 1, setupType::Flag);
    setup().setText("SlozkaZalohovaniMediaListu", TNString(), setupType::Text);
    // The setup was changed behind the window's back, so the marks have to be refreshed before the
    // test can see one being cleared.
    window->AktivujNastaveni();
    ASSERT_TRUE(actions().automatickeZalohovaniDatabaze->isChecked());

    const auto catalogue = folder / "filmy.dtb";
    platform.chosenFiles.push_back(ChosenFile{fromPath(catalogue).value(), 1});
    actions().ulozit->trigger();
    // The failed automatic copy must not affect the save: the file exists and the list is no
    // longer modified, while one message reports the folder.
    EXPECT_TRUE(std::filesystem::exists(catalogue));
    EXPECT_FALSE(objects->document.list.modified);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("neexistuje!"), std::string::npos);
    EXPECT_FALSE(actions().automatickeZalohovaniDatabaze->isChecked());
}

TEST_F(BackupMenu, RestoringShowsTheCopyAndKeepsTheCurrentFile) {
    TNMediaList& list = objects->document.list;
    list.newCatalogue();
    list.record(list.addRecord(1)).Nazev = "Z kopie";
    const auto backup = copies() / "zaloha.dtb";
    platform.chosenFiles.push_back(ChosenFile{fromPath(backup).value(), 1});
    actions().zalohovatDatabazi->trigger();  // the one-off copy
    ASSERT_TRUE(std::filesystem::exists(backup));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Zálohováno");

    const auto current = folder / "aktualni.dtb";
    // The list is emptied and saved under another name, so the current file has no records and the
    // single one seen after restoring comes from the copy.
    list.newCatalogue();
    platform.chosenFiles.push_back(ChosenFile{fromPath(current).value(), 1});
    actions().ulozitJako->trigger();
    const std::string before = readFileBytes(current);
    // The list was changed directly and not through the window, so the view is rebuilt to match
    // it; the row counted later is then the restore's work.
    window->rebuildHeaderAndList();

    platform.chosenFiles.push_back(ChosenFile{fromPath(backup).value(), 1});
    actions().obnovitDatabazi->trigger();
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(window->listPanel().list().model()->rowCount(), 1);
    // Restored content is not in any current file yet, so it has to count as unsaved.
    EXPECT_TRUE(list.modified);
    EXPECT_EQ(readFileBytes(current), before);
}
