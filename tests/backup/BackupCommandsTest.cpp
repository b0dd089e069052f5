/*
 * Runs the one-off copy and restore commands for the catalogue and the contacts against a scripted
 * platform, then checks files, messages and settings. Tests queue picker results in chosenFiles
 * and button answers in answers before the call that takes them; a picker with nothing queued
 * counts as cancelled. What the program showed is read back from dialogs and messages. The fixture
 * stops the clock at 2024-05-01 15:30, which fixes the dates in proposed and automatic names.
 */
#include <gtest/gtest.h>

#include "SafetyCopiesFixture.h"
#include "contacts/ContactsStorage.h"

namespace {

ChosenFile chosen(const std::filesystem::path& path) { return ChosenFile{fromPath(path).value(), 1}; }

}  // namespace

TEST_F(SafetyCopiesTest, AOneOffCopyEqualsTheCatalogueWithItsCovers) {
    const auto catalogue = work() / "filmy.dtb";
    addRecordWithCover(catalogue, "obal.jpg", "jpeg bytes");
    ASSERT_TRUE(save(catalogue));
    // Automatic copying is switched on only after the save, so the automatic copy checked near the
    // end can come only from the one-off copy command.
    copyCatalogueAutomatically(copies());

    platform.chosenFiles.push_back(chosen(folder / "kopie.dtb"));
    ASSERT_TRUE(backup_commands::copyCatalogue(o));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    // The name is built from the clock's date and the current file's name; dialog texts are held
    // in cp1250, hence the conversion before comparing.
    EXPECT_EQ(cp1250::toUtf8(platform.dialogs[0].proposedName), "Záloha 2024-05-01 filmy.dtb");
    EXPECT_EQ(cp1250::toUtf8(platform.dialogs[0].title), "Zálohovat databázi Orvanta Lumidex...");
    EXPECT_EQ(platform.dialogs[0].filter.view(), "Orvanta Lumidex|*.dtb");
    EXPECT_EQ(readFileBytes(folder / "kopie.dtb"), readFileBytes(catalogue));
    // The covers folder beside the copy keeps the source catalogue's name, obaly_filmy.dtb,
    // although the copy itself is called kopie.dtb.
    EXPECT_EQ(readFileBytes(folder / "obaly_filmy.dtb" / "obal.jpg"), "jpeg bytes");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Databáze aplikace Orvanta Lumidex byla úspěšně zálohována do souboru kopie.dtb");
    EXPECT_EQ(platform.messages[0].caption, "Zálohováno");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::None);
    // The current file stays the current file, and the automatic copy is of it.
    EXPECT_EQ(o.document.list.fileName, text(catalogue));
    EXPECT_EQ(readFileBytes(copies() / "20240501_1530_filmy.dtb"), readFileBytes(catalogue));
    EXPECT_EQ(o.setup.getText("SaveZalohyDir"), text(folder.path()));

    platform.messages.clear();
    // The first call used up the only queued choice. Backing out must give false and must not
    // announce a finished copy.
    ASSERT_FALSE(backup_commands::copyCatalogue(o));  // cancelled
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SafetyCopiesTest, RestoringLeavesTheCurrentFilesAloneUntilTheUserSaves) {
    // A one-off copy of the catalogue with its cover, then the catalogue changes.
    const auto catalogue = work() / "filmy.dtb";
    addRecordWithCover(catalogue, "obal.jpg", "cover of the copy");
    ASSERT_TRUE(save(catalogue));
    const auto backup = copies() / "kopie.dtb";
    platform.chosenFiles.push_back(chosen(backup));
    ASSERT_TRUE(backup_commands::copyCatalogue(o));
    // The file on disk gets a second record and then another cover, so the one-record copy can be
    // told from the current files by count and by bytes.
    o.document.list.addRecord(2);
    o.document.list.markChanged(true, true);
    ASSERT_TRUE(save(catalogue));
    writeFileBytes(work() / "obaly_filmy.dtb" / "obal.jpg", "current cover");
    const std::string before = readFileBytes(catalogue);
    // Marked changed once more after the save, so that restoring has a reason to ask; clearing the
    // messages leaves that question as the only one counted below.
    o.document.list.markChanged(true, true);
    platform.messages.clear();

    // Modified: asked first; No goes on without saving.
    platform.answers.push_back(Platform::kNo);
    platform.chosenFiles.push_back(chosen(backup));
    const auto copy = backup_commands::chooseCatalogueToRestore(o);
    ASSERT_TRUE(copy);
    backup_commands::restoreCatalogue(o, *copy);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Právě otevřená databáze byla změněna.\nPřejete si soubor uložit?");
    EXPECT_EQ(platform.messages[0].caption, "Uložení databáze");
    EXPECT_EQ(cp1250::toUtf8(platform.dialogs.back().title), "Obnovit databázi Orvanta Lumidex...");
    EXPECT_EQ(o.document.list.count(), 1);
    EXPECT_TRUE(o.document.list.modified);
    // Without a file name the next save has no old target to fall back on, which keeps filmy.dtb
    // from being replaced by the restored content.
    EXPECT_TRUE(o.document.list.fileName.empty());
    EXPECT_EQ(readFileBytes(catalogue), before);
    EXPECT_EQ(readFileBytes(work() / "obaly_filmy.dtb" / "obal.jpg"), "current cover");

    // The next save, under a name the user chooses, brings the copy's covers along.
    ASSERT_TRUE(save(work() / "obnovena.dtb"));
    EXPECT_EQ(readFileBytes(work() / "obaly_obnovena.dtb" / "obal.jpg"), "cover of the copy");
    EXPECT_EQ(readFileBytes(catalogue), before);
    EXPECT_EQ(readFileBytes(work() / "obaly_filmy.dtb" / "obal.jpg"), "current cover");
}

TEST_F(SafetyCopiesTest, ARestoredAutomaticCopyFindsItsCovers) {
    // Here the setting comes before the save, so the save itself writes 20240501_1530_filmy.dtb
    // into copies().
    copyCatalogueAutomatically(copies());
    const auto catalogue = work() / "filmy.dtb";
    addRecordWithCover(catalogue, "obal.jpg", "automatic cover");
    ASSERT_TRUE(save(catalogue));
    // Document and remembered path are emptied, so neither still points at the original filmy.dtb
    // when the copy is opened.
    o.document.makeNew();
    o.setup.setText("SouborMediaList", TNString(), setupType::Text);

    // The copy's name starts with a time stamp but its covers folder does not, so the restore has
    // to get from the one name to the other.
    backup_commands::restoreCatalogue(o, text(copies() / "20240501_1530_filmy.dtb"));
    ASSERT_EQ(o.document.list.count(), 1);
    ASSERT_TRUE(save(work() / "jina.dtb"));
    EXPECT_EQ(readFileBytes(work() / "obaly_jina.dtb" / "obal.jpg"), "automatic cover");
}

TEST_F(SafetyCopiesTest, RestoringStopsOnCancelAndAfterAFailedSave) {
    o.document.list.markChanged(true, true);
    platform.answers.push_back(Platform::kCancel);
    EXPECT_FALSE(backup_commands::chooseCatalogueToRestore(o));
    // Cancel ends the command before any picker opens.
    EXPECT_TRUE(platform.dialogs.empty());

    // Yes with no file name: the save picker is cancelled, so nothing is saved and the
    // unsaved work is not replaced.
    platform.answers.push_back(Platform::kYes);
    EXPECT_FALSE(backup_commands::chooseCatalogueToRestore(o));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_TRUE(o.document.list.modified);
}

TEST_F(SafetyCopiesTest, ContactsCopyAndRestore) {
    ContactsFileContext context = startup::contactsContext(o);
    const auto current = work() / "adresar.dat";
    o.contacts.modified = true;
    // Saved before automatic copying is enabled, so the single entry found in copies() later stems
    // from the one-off copy and not from this save.
    ASSERT_TRUE(saveContacts(o.contacts, text(current), true, context));
    const std::string before = readFileBytes(current);
    o.setup.setInt("PovolitZalohovaniKontaktu", 1, setupType::Flag);
    o.setup.setText("SlozkaZalohovaniKontaktu", text(copies()), setupType::Text);

    // The one-off copy, and an automatic copy named after it.
    platform.chosenFiles.push_back(chosen(folder / "kopie.dat"));
    ASSERT_TRUE(backup_commands::copyContacts(o));
    EXPECT_EQ(cp1250::toUtf8(platform.dialogs[0].proposedName), "Záloha 2024-05-01 adresar.dat");
    EXPECT_EQ(readFileBytes(folder / "kopie.dat"), before);
    // The catalogue's automatic copy is named after the current file; for contacts the name comes
    // from the file just chosen, so adresar.dat does not appear here.
    EXPECT_EQ(folderEntries(copies()), std::vector<std::string>{"20240501_1530_kopie.dat"});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Databáze kontaktů byla úspěšně zálohována do souboru kopie.dat");
    EXPECT_EQ(o.setup.getText("SouborKontakty"), text(current));

    platform.chosenFiles.push_back(chosen(folder / "kopie.dat"));
    ASSERT_TRUE(backup_commands::restoreContacts(o));
    EXPECT_EQ(cp1250::toUtf8(platform.dialogs.back().title), "Obnovit kontakty ze zálohy...");
    EXPECT_TRUE(o.contacts.modified);
    // Restored contacts count as unsaved and have no remembered file, so adresar.dat keeps its
    // bytes.
    EXPECT_TRUE(o.setup.getText("SouborKontakty").empty());
    EXPECT_EQ(readFileBytes(current), before);
}

TEST_F(SafetyCopiesTest, AnUnnamedCatalogueHasNoCurrentFileToCopyAutomatically) {
    copyCatalogueAutomatically(copies());
    // With the remembered path empty there is no source for an automatic copy. The one-off copy
    // still succeeds, and the setting stays on for later.
    o.setup.setText("SouborMediaList", TNString(), setupType::Text);
    platform.chosenFiles.push_back(chosen(folder / "kopie.dtb"));
    ASSERT_TRUE(backup_commands::copyCatalogue(o));
    EXPECT_TRUE(folderEntries(copies()).empty());
    EXPECT_TRUE(o.setup.getFlag("PovolitZalohovaniMediaListu"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Zálohováno");
}
