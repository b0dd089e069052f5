/*
 * Drives the portable mode command through switching on, switching off and refusal. Switching on
 * writes the flag file, points the settings at an account folder beside the program and marks the
 * catalogue and contacts as changed, so the next save writes them there. The command's result
 * tells whether the mode is on afterwards, not whether the call succeeded, so switching off gives
 * false as well.
 */
#include <gtest/gtest.h>

#include "SafetyCopiesFixture.h"
#include "backup/InstallationSwitches.h"
#include "backup/commands/PortableSwitch.h"
#include "contacts/ContactsStorage.h"
#include "core/InstalledCopy.h"

namespace {

std::string flagFile(const ProgramFixture& f) { return readFileBytes(f.programFolder() / installation::kPortableFile); }

}  // namespace

TEST_F(SafetyCopiesTest, SwitchingOnMovesTheDataFilesBesideTheProgram) {
    const auto catalogue = toPath(o.setup.getText("SouborMediaList"));
    addRecordWithCover(catalogue, "obal.jpg", "cover bytes");
    ASSERT_TRUE(save(catalogue));
    platform.answers.push_back(Platform::kYes);

    ASSERT_TRUE(backup_commands::switchPortableMode(o));
    EXPECT_EQ(flagFile(*this), std::string(1, '\x01'));
    // The first message is the question answered by the queued Yes, the second the closing notice.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].caption, "Podpora přenosných flash disků");
    EXPECT_NE(platform.messages[0].text.find(programFolder().string()), std::string::npos);
    EXPECT_EQ(platform.messages[1].caption, "Hotovo");
    EXPECT_EQ(platform.messages[1].icon, Platform::Icon::Warning);

    const auto account = programFolder() / "Users" / "lmdx1_admin";
    EXPECT_TRUE(std::filesystem::exists(programFolder() / "Users" / "lmdx1.users.dat"));
    EXPECT_EQ(o.common.dataFolder(), account);
    EXPECT_EQ(toPath(o.setup.getText("SouborMediaList")), account / "lmdx1.lumidex.dtb");
    EXPECT_EQ(toPath(o.setup.getText("SouborKontakty")), account / "lmdx1.kontakty.dat");
    EXPECT_EQ(toPath(o.setup.getText("OpenDir")), account);
    // Both are marked changed because their files do not exist at the new place until a save
    // writes them; the covers are copied during the switch itself.
    EXPECT_TRUE(o.document.list.modified);
    EXPECT_TRUE(o.contacts.modified);
    EXPECT_EQ(readFileBytes(account / "obaly_lmdx1.lumidex.dtb" / "obal.jpg"), "cover bytes");

    // The next save writes the catalogue there; the old file stays where it was.
    ASSERT_TRUE(save(toPath(o.document.list.fileName)));
    EXPECT_TRUE(std::filesystem::exists(account / "lmdx1.lumidex.dtb"));
    EXPECT_TRUE(std::filesystem::exists(catalogue));
}

TEST_F(SafetyCopiesTest, AnInstalledCopyRefusesPortableMode) {
    // The marker is empty: its presence alone refuses the mode, before any question, so no answer
    // is queued.
    writeFileBytes(programFolder() / kInstalledMarker, "");
    EXPECT_FALSE(backup_commands::switchPortableMode(o));
    EXPECT_FALSE(std::filesystem::exists(programFolder() / installation::kPortableFile));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Podpora přenosných flash disků");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Information);
}

TEST_F(SafetyCopiesTest, AFileAlreadyAtTheNewPlaceIsKeptAsideBeforeTheNextSaveReplacesIt) {
    ASSERT_TRUE(save(toPath(o.setup.getText("SouborMediaList"))));
    const auto account = programFolder() / "Users" / "lmdx1_admin";
    std::filesystem::create_directories(account);
    // An older file sits exactly where the next save will write, so the switch has to put it aside
    // under a predchozi name.
    writeFileBytes(account / "lmdx1.lumidex.dtb", "an older portable catalogue");
    platform.answers.push_back(Platform::kYes);

    ASSERT_TRUE(backup_commands::switchPortableMode(o));
    const auto kept = account / "lmdx1.lumidex.predchozi-20240501-1530.dtb";
    EXPECT_EQ(readFileBytes(kept), "an older portable catalogue");
    // Question, closing notice and then the extra message naming the file that was put aside.
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_NE(platform.messages[2].text.find(kept.string()), std::string::npos) << platform.messages[2].text;

    ASSERT_TRUE(save(account / "lmdx1.lumidex.dtb"));
    EXPECT_EQ(readFileBytes(kept), "an older portable catalogue");
}

TEST_F(SafetyCopiesTest, SwitchingOffAndRefusals) {
    // No keeps the mode off and moves nothing, but the files are marked for saving.
    const TNString catalogue = o.setup.getText("SouborMediaList");
    platform.answers.push_back(Platform::kNo);
    EXPECT_FALSE(backup_commands::switchPortableMode(o));
    EXPECT_FALSE(std::filesystem::exists(programFolder() / installation::kPortableFile));
    EXPECT_EQ(o.setup.getText("SouborMediaList"), catalogue);
    EXPECT_TRUE(o.document.list.modified);

    // On, then off again: the files go back to the local account folder.
    platform.answers.push_back(Platform::kYes);
    ASSERT_TRUE(backup_commands::switchPortableMode(o));
    platform.messages.clear();
    // Switching off asks nothing, so only the closing notice is counted.
    EXPECT_FALSE(backup_commands::switchPortableMode(o));
    // The flag file is not deleted on switching off; it stays with a single zero byte, which reads
    // as not portable.
    EXPECT_EQ(flagFile(*this), std::string(1, '\0'));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Hotovo");
    EXPECT_EQ(o.setup.getText("SouborMediaList"), catalogue);

    // A program folder that cannot be written: the message, and the mode stays off.
    std::filesystem::remove(programFolder() / installation::kPortableFile);
    std::filesystem::create_directory(programFolder() / installation::kPortableFile);  // not writable as a file
    platform.messages.clear();
    platform.answers.push_back(Platform::kYes);
    EXPECT_FALSE(backup_commands::switchPortableMode(o));
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].caption, "Chyba");
    // A search from the end limited to position 0 matches only at the start, so this checks how
    // the message begins and leaves its remainder open.
    EXPECT_EQ(platform.messages[1].text.rfind("Do soubor \"flashdisk.dat\" se nepodařilo zapsat", 0), 0u);
    // The failed write comes before any change of paths takes effect: the settings still name the
    // old catalogue.
    EXPECT_EQ(o.setup.getText("SouborMediaList"), catalogue);
    EXPECT_FALSE(o.locations.portable());
}
