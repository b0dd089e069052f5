/*
 * Runs goToDataFolder, saveUsers and deleteAccount on real files below a fresh temporary folder
 * and checks the path returned, the account list in memory and what lies on the disk. A test that
 * needs an earlier state writes the users file first, because goToDataFolder is the step that
 * loads the list. Tests of deleting load the list in the same way and then name the account by its
 * index. Path, list and disk are checked separately, since a refused path can still go with a
 * loaded list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "users/AccountFolders.h"
#include "users/UsersTestSupport.h"

namespace {

namespace fs = std::filesystem;

class AccountFoldersTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }

    void writeUsersFile(const std::vector<uint8_t>& bytes) {
        fs::create_directories(locations.usersFolder());
        writeFileBytes(locations.usersFile(), std::string(bytes.begin(), bytes.end()));
    }
    // The optional is opened without a check, so this is only for logins that have a folder; a
    // refused one such as "a/b" must be asked of locations directly.
    fs::path accountFolder(std::string_view login) const { return *locations.accountFolder(login); }

    // The order of these members matters: locations takes its paths from folder, and users is
    // built from verifier and protector, so each must stand before the member that uses it.
    TempFolder folder;
    DataLocations locations{LocationEnvironment{folder / "program", false, (folder / "data").string(), "", ""}};
    FakePasswordVerifier verifier;
    FakeSecretProtector protector;
    TNUzivatele users{verifier, protector};
};

TEST_F(AccountFoldersTest, FirstRunMakesTheFoldersAndTheAdminAccount) {
    const auto reached = goToDataFolder(locations, users, true);
    ASSERT_TRUE(reached.has_value());
    EXPECT_EQ(*reached, folder / "data/Halvorn Group/Lumidex 1/Users/lmdx1_admin");
    EXPECT_TRUE(fs::is_directory(*reached));
    EXPECT_TRUE(users.loaded());
    EXPECT_EQ(users.activeLogin(), "admin");
}

TEST_F(AccountFoldersTest, ActiveAccountOfTheFileIsEntered) {
    // Index 1 makes petr the active account, and the closing 7 is the installation id that the
    // list must report after loading.
    writeUsersFile(usersFileBytes(2, 1, {account("admin"), account("petr")}, 7));
    EXPECT_EQ(goToDataFolder(locations, users, true), accountFolder("petr"));
    EXPECT_EQ(users.count(), 2);
    EXPECT_EQ(users.installationId(), 7);
}

TEST_F(AccountFoldersTest, WithoutTheDataFolderTheUsersFolderIsReached) {
    // With false the list is still loaded, but the path stops at the users folder and no account
    // folder is made.
    EXPECT_EQ(goToDataFolder(locations, users, false), locations.usersFolder());
    EXPECT_FALSE(fs::exists(accountFolder("admin")));
}

TEST_F(AccountFoldersTest, DamagedUsersFileGivesTheAdminAccount) {
    auto bytes = usersFileBytes(2, 0, {account("petr"), account("eva")}, 7);
    // Cutting three bytes off the end spoils the file as a whole: neither petr nor eva is kept,
    // and the id 7 is dropped with them.
    bytes.resize(bytes.size() - 3);
    writeUsersFile(bytes);
    EXPECT_EQ(goToDataFolder(locations, users, true), accountFolder("admin"));
    ASSERT_EQ(users.count(), 1);
    EXPECT_EQ(users.installationId(), TNUzivatele::kNoInstallationId);
}

TEST_F(AccountFoldersTest, NoActiveAccountReachesNoDataFolder) {
    // An active index of -1 means nobody. The account is still loaded, so an empty result does not
    // mean that reading failed.
    writeUsersFile(usersFileBytes(2, -1, {account("petr")}, -1));
    EXPECT_FALSE(goToDataFolder(locations, users, true).has_value());
    EXPECT_EQ(users.count(), 1);
}

TEST_F(AccountFoldersTest, LoginThatWouldLeaveTheUsersFolderIsNeverEntered) {
    writeUsersFile(usersFileBytes(2, 0, {account("../../../outside")}, -1));
    EXPECT_FALSE(goToDataFolder(locations, users, true).has_value());
    // Three steps up from the users folder, taken without the account prefix, would end in data.
    EXPECT_FALSE(fs::exists(folder / "data/outside"));
    EXPECT_FALSE(fs::exists(folder / "outside"));
}

TEST_F(AccountFoldersTest, SavedUsersAreFoundByTheNextRun) {
    ASSERT_TRUE(goToDataFolder(locations, users, true));
    // Admin already holds index 0, so the new account gets 1. The name is stored in lower case,
    // hence the folder "petr" below.
    ASSERT_EQ(users.add("Petr", "Petr", "tajne1", {}, false, true), 1);
    users.setActive(1);
    ASSERT_TRUE(saveUsers(locations, users));

    // A second list shares only the file and the two fakes with the first, so what it knows must
    // have come through saveUsers.
    TNUzivatele next(verifier, protector);
    EXPECT_EQ(goToDataFolder(locations, next, true), accountFolder("petr"));
    EXPECT_TRUE(next.checkPassword(1, "tajne1"));
}

TEST_F(AccountFoldersTest, DeletingRemovesTheAccountsFilesAndItsEmptyFolder) {
    ASSERT_TRUE(goToDataFolder(locations, users, true));
    ASSERT_EQ(users.add("petr", "Petr", {}, {}, false, true), 1);
    const auto petr = accountFolder("petr");
    // Petr was never entered, so his folder has to be made by hand before there is anything to
    // delete.
    fs::create_directories(petr);
    for (const char* name : {"lmdx1.archiv.dat", "lmdx1.kontakty.dat", "lmdx1.setup.dat", "lmdx1.sms_log.txt"})
        writeFileBytes(petr / name, "x");

    EXPECT_TRUE(deleteAccount(locations, users, 1));
    EXPECT_FALSE(fs::exists(petr));
    EXPECT_EQ(users.find("petr"), -1);
    EXPECT_TRUE(fs::exists(accountFolder("admin")));
}

TEST_F(AccountFoldersTest, DeletingKeepsTheFolderWithOtherFiles) {
    ASSERT_TRUE(goToDataFolder(locations, users, true));
    ASSERT_EQ(users.add("petr", "Petr", {}, {}, false, true), 1);
    const auto petr = accountFolder("petr");
    fs::create_directories(petr);
    writeFileBytes(petr / "lmdx1.setup.dat", "x");
    // This file is not among those that deleting removes, so it keeps the folder alive, and the
    // call still reports success.
    writeFileBytes(petr / "lmdx1.lumidex.dtb", "catalogue");

    EXPECT_TRUE(deleteAccount(locations, users, 1));
    EXPECT_EQ(folderEntries(petr), std::vector<std::string>{"lmdx1.lumidex.dtb"});
}

TEST_F(AccountFoldersTest, DeletingTheLastAccountBringsBackAdmin) {
    ASSERT_TRUE(goToDataFolder(locations, users, true));
    // The list would be empty after this, so the default account is put back and made active.
    EXPECT_TRUE(deleteAccount(locations, users, 0));
    ASSERT_EQ(users.count(), 1);
    EXPECT_EQ(users.at(0).login, TNString("admin"));
    EXPECT_EQ(users.active(), 0);
}

TEST_F(AccountFoldersTest, DeletingNoAccountFails) {
    ASSERT_TRUE(goToDataFolder(locations, users, true));
    // With one account, 1 is the first index past the end.
    EXPECT_FALSE(deleteAccount(locations, users, 1));
    EXPECT_FALSE(deleteAccount(locations, users, -1));
    EXPECT_EQ(users.count(), 1);
}

TEST_F(AccountFoldersTest, DeletingAnAccountWithAHostileNameTouchesNothingOutside) {
    // "lmdx1__/../.." below Users would be the base folder.
    const auto outside = locations.baseFolder() / "lmdx1.setup.dat";
    // This folder must exist, because the system follows ".." only through real folders. The
    // prefix and the login "_/../.." join to "lmdx1__/../..", which climbs to the base folder
    // where the kept file lies.
    fs::create_directories(locations.usersFolder() / "lmdx1__");
    writeFileBytes(outside, "keep");
    writeUsersFile(usersFileBytes(2, 0, {account("admin"), account("_/../..")}, -1));
    ASSERT_TRUE(goToDataFolder(locations, users, false));

    // The account leaves the list even though its login has no folder that could be cleared.
    EXPECT_TRUE(deleteAccount(locations, users, 1));
    EXPECT_EQ(readFileBytes(outside), "keep");
}

}  // namespace
