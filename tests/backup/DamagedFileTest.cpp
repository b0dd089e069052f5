/*
 * Checks that a file which fails to open is first copied aside byte for byte, so that a later save
 * over its name loses nothing. The tests damage a catalogue or contacts file, open it through the
 * program's own steps and compare the copy, whose name is made from the original name and the
 * clock. Restoring a damaged safety copy is the exception: the copy stays where it is and no
 * second one is made.
 */
#include <gtest/gtest.h>

#include "SafetyCopiesFixture.h"
#include "backup/DamagedFileCopy.h"
#include "contacts/ContactsCommands.h"
#include "contacts/ContactsStorage.h"
#include "mainwindow/CatalogueCommands.h"

namespace {

std::string truncated(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

}  // namespace

TEST_F(SafetyCopiesTest, ATruncatedCatalogueIsKeptAsideAndSurvivesClosingWithYesToEverything) {
    const auto catalogue = toPath(o.setup.getText("SouborMediaList"));
    for (int i = 0; i < 20; ++i) o.document.list.record(o.document.list.addRecord(1)).Nazev = "Album";
    ASSERT_TRUE(save(catalogue));
    // The damaged bytes are kept in a variable because the file itself is overwritten later in the
    // test, while the copy must still equal them.
    const std::string damaged = truncated(readFileBytes(catalogue));
    writeFileBytes(catalogue, damaged);
    o.setup.setInt("PocetSpusteni", 1, setupType::LargeInt);

    EXPECT_EQ(startup::openFiles(o), catalogue_file::OpenResult::NotLoaded);
    // The mark and time go in front of the last extension only: lmdx1.lumidex.dtb becomes
    // lmdx1.lumidex.poskozeno-20240501-1530.dtb.
    const auto aside = catalogue.parent_path() / "lmdx1.lumidex.poskozeno-20240501-1530.dtb";
    ASSERT_EQ(readFileBytes(aside), damaged);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Soubor " + catalogue.string() +
                                             " se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen.\n\n"
                                             "Nezměněná kopie poškozeného souboru je uložena jako " +
                                             aside.string());

    // The user adds a record and closes; the picker offers the damaged file's name and Yes
    // takes it.
    o.document.list.addRecord(2);
    o.document.list.markChanged(true, true);
    platform.answers.push_back(Platform::kYes);
    platform.chosenFiles.push_back(ChosenFile{fromPath(catalogue).value(), 1});
    ASSERT_TRUE(catalogue_commands::allowClose(o));
    EXPECT_EQ(platform.dialogs.back().proposedName.view(), "lmdx1.lumidex.dtb");
    // Closing really wrote the new catalogue over the damaged file; without this check the next
    // one would prove little.
    EXPECT_NE(readFileBytes(catalogue), damaged);
    EXPECT_EQ(readFileBytes(aside), damaged);
}

TEST_F(SafetyCopiesTest, ADamagedContactsFileIsKeptAsideAndTold) {
    const auto contactsFile = toPath(o.setup.getText("SouborKontakty"));
    // The length 13 covers one leading byte and twelve letters, so the file ends right after the
    // name.
    writeFileBytes(contactsFile, std::string("\x0fQvtzKontakty", 13));

    ContactsFileContext context = startup::contactsContext(o);
    EXPECT_FALSE(openContacts(o.contacts, fromPath(contactsFile).value(), true, context));
    const auto aside = contactsFile.parent_path() / "lmdx1.kontakty.poskozeno-20240501-1530.dat";
    EXPECT_EQ(readFileBytes(aside), std::string("\x0fQvtzKontakty", 13));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("Nezměněná kopie poškozeného souboru je uložena jako " + aside.string()),
              std::string::npos)
        << platform.messages[0].text;

    // Opened again in the same minute: a second copy, the first one untouched.
    writeFileBytes(contactsFile, "other damage");
    // The clock has not moved, so the name for the copy is already taken; a -2 before the
    // extension keeps the earlier copy from being overwritten.
    EXPECT_FALSE(openContacts(o.contacts, fromPath(contactsFile).value(), true, context));
    EXPECT_EQ(readFileBytes(aside), std::string("\x0fQvtzKontakty", 13));
    EXPECT_EQ(readFileBytes(contactsFile.parent_path() / "lmdx1.kontakty.poskozeno-20240501-1530-2.dat"),
              "other damage");
}

TEST_F(SafetyCopiesTest, ARestoredDamagedCopyIsNotCopiedAgain) {
    const auto backup = copies() / "zaloha.dtb";
    writeFileBytes(backup, "\x0dQvtzMediaList\x02\x00garbage");
    platform.chosenFiles.push_back(ChosenFile{text(backup), 1});
    const auto copy = backup_commands::chooseCatalogueToRestore(o);
    ASSERT_TRUE(copy);
    backup_commands::restoreCatalogue(o, *copy);
    // No file marked poskozeno appears beside the backup, yet the user is still told of the
    // damage.
    EXPECT_EQ(folderEntries(copies()), std::vector<std::string>{"zaloha.dtb"});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("poškozen"), std::string::npos);
}

TEST(DamagedFileCopy, NothingToCopyGivesNoCopyAndTheMessageSaysSo) {
    TempFolder folder;
    // A missing source gives a false result, not an exception, and must not leave an empty file
    // behind.
    EXPECT_FALSE(damaged_file::keepCopy(folder / "chybi.dtb", LocalTime{}));
    EXPECT_NE(cp1250::toUtf8(damaged_file::keepCopyAndTell(folder / "chybi.dtb", LocalTime{})).find("nepodařilo"),
              std::string::npos);
    EXPECT_TRUE(folder.entries().empty());
}
