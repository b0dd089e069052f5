#include <gtest/gtest.h>

#include "SafetyCopiesFixture.h"
#include "backup/DamagedFileCopy.h"
#include "catalogue/CoverImages.h"
#include "catalogue/CoversFolder.h"
#include "catalogue/JpegCodec.h"
#include "contacts/ContactsStorage.h"
#include "support/OwnerOnly.h"
#include "users/AccountFolders.h"
#include "users/RegistryValues.h"

namespace {

ChosenFile chosen(const std::filesystem::path& path) { return ChosenFile{fromPath(path).value(), 1}; }

}  // namespace

// A run that writes each kind of file the program keeps: the users file with a remembered
// password (and so the key file), settings, registry values, the catalogue with a cover,
// the contacts, automatic and one-off safety copies, a kept copy of a damaged file and the
// temporary folder. Under the usual umask 022 all of it is the user's alone.
TEST_F(SafetyCopiesTest, EveryFileTheProgramWritesIsOwnerOnly) {
    const ScopedUmask umask(022);
    copyCatalogueAutomatically(copies());
    o.setup.setInt("PovolitZalohovaniKontaktu", 1, setupType::Flag);
    o.setup.setText("SlozkaZalohovaniKontaktu", text(copies()), setupType::Text);
    ASSERT_TRUE(o.users.setRememberPassword(o.users.active(), true, cz("heslo")));
    ASSERT_TRUE(saveUsers(o.locations, o.users));

    const auto picture = encodeJpeg(CoverPicture{30, 40, std::vector<uint8_t>(30 * 40 * 3, 0x80)}, 90);
    ASSERT_TRUE(picture);
    writeFileBytes(folder / "obal.jpg", std::string(picture->begin(), picture->end()));
    const TNString catalogue = o.setup.getText("SouborMediaList");
    const CoverImages covers(coversFolder(catalogue, o.common.dataFolder(), false), clock, platform);
    TNMediaItem& item = o.document.list.record(o.document.list.addRecord(1));
    item.Nazev = "Film";
    ASSERT_TRUE(covers.loadPicture(item.Obaly[item.Obaly.add()], folder / "obal.jpg"));
    ASSERT_TRUE(save(toPath(catalogue)));
    ContactsFileContext context = startup::contactsContext(o);
    ASSERT_TRUE(saveContacts(o.contacts, o.setup.getText("SouborKontakty"), true, context));

    platform.chosenFiles.push_back(chosen(work() / "kopie.dtb"));
    ASSERT_TRUE(backup_commands::copyCatalogue(o));
    platform.chosenFiles.push_back(chosen(work() / "kopie.dat"));
    ASSERT_TRUE(backup_commands::copyContacts(o));
    ASSERT_TRUE(damaged_file::keepCopy(toPath(catalogue), clock.now()));
    ASSERT_TRUE(o.setup.save(o.common.dataFolder() / TNSetup::fileName()));
    ASSERT_TRUE(writeRegistryValues(o.locations, o.users.activeLogin(), o.setup));
    o.common.temporaryFolder();

    EXPECT_TRUE(std::filesystem::exists(o.locations.secretKeyFile()));
    EXPECT_EQ(folderEntries(copies()),
              (std::vector<std::string>{"20240501_1530_kopie.dat", "20240501_1530_lmdx1.kontakty.dat",
                                        "20240501_1530_lmdx1.lumidex.dtb", "obaly_lmdx1.lumidex.dtb"}));
    for (const char* place : {"data", "config", "zalohy", "prace"})
        EXPECT_EQ(notOwnerOnly(folder / place), std::vector<std::string>{}) << place;
}
