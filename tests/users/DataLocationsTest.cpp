/*
 * Checks how the folders and files of the program follow from a few environment values, by
 * comparing paths without creating them. A LocationEnvironment lists the program folder, the
 * portable flag, the data home, the configuration home and the user's home, in that order. The
 * base folder follows the data side and carries the users folder and the accounts; settings files
 * follow the configuration side. Where no suitable place is known, the result is empty or falls
 * back to the program folder, depending on what is asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "users/DataLocations.h"

namespace {

namespace fs = std::filesystem;

// The name goes to CaseName and labels the test, so it has to be unique within its suite.
struct BaseFolderCase {
    std::string name;
    LocationEnvironment environment;
    fs::path base;
};

class BaseFolderTest : public testing::TestWithParam<BaseFolderCase> {};

TEST_P(BaseFolderTest, FollowsTheEnvironment) {
    const auto& c = GetParam();
    const DataLocations locations(c.environment);
    EXPECT_EQ(locations.baseFolder(), c.base);
    EXPECT_EQ(locations.usersFolder(), c.base / "Users");
    EXPECT_EQ(locations.usersFile(), c.base / "Users" / "lmdx1.users.dat");
}

// The cases fix the order of choice: portable mode takes the program folder whatever else is set,
// then comes an absolute data home, then .local/share under an absolute home, and last the program
// folder. A relative path counts as not set, since its meaning would change with the current
// folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseFolderTest,
    testing::Values(BaseFolderCase{"XdgDataHome",
                                   {"/opt/lumidex", false, "/data", "", "/home/eva"},
                                   "/data/Halvorn Group/Lumidex 1"},
                    BaseFolderCase{"HomeWithoutXdg",
                                   {"/opt/lumidex", false, "", "", "/home/eva"},
                                   "/home/eva/.local/share/Halvorn Group/Lumidex 1"},
                    BaseFolderCase{"RelativeXdgIsIgnored",
                                   {"/opt/lumidex", false, "data", "", "/home/eva"},
                                   "/home/eva/.local/share/Halvorn Group/Lumidex 1"},
                    BaseFolderCase{"NoDataHomeAtAll", {"/opt/lumidex", false, "", "", ""}, "/opt/lumidex"},
                    BaseFolderCase{"RelativeHomeIsNoHome", {"/opt/lumidex", false, "", "", "eva"}, "/opt/lumidex"},
                    BaseFolderCase{"PortableUsesTheProgramFolder",
                                   {"/media/flash/lumidex", true, "/data", "", "/home/eva"},
                                   "/media/flash/lumidex"}),
    CaseName());

// The data home is empty and the configuration home is set, so account folders come from the home
// and settings files from /cfg.
const LocationEnvironment kHome{"/opt/lumidex", false, "", "/cfg", "/home/eva"};

TEST(DataLocationsTest, AccountFolderIsNamedAfterTheLogin) {
    const DataLocations locations(kHome);
    EXPECT_EQ(locations.accountFolder("petr.novak"),
              fs::path("/home/eva/.local/share/Halvorn Group/Lumidex 1/Users/lmdx1_petr.novak"));
}

TEST(DataLocationsTest, NamesThatCouldLeaveTheUsersFolderHaveNoFolder) {
    const DataLocations locations(kHome);
    // A slash would split the name into several levels: "a/b" would become "lmdx1_a" with "b"
    // inside it. An empty login and one with a line break are refused as well.
    for (const char* login : {"", "../../etc", "a/b", "petr\n", "/abs"})
        EXPECT_FALSE(locations.accountFolder(login).has_value()) << login;
    // Dots alone stay inside: the folder name carries the prefix.
    EXPECT_EQ(locations.accountFolder("..")->filename(), "lmdx1_..");
}

TEST(DataLocationsTest, AccountFileNamesCarryTheProductCode) {
    // These names are written out in full because files already on a disk are found by them; a
    // changed name would leave the old file unread.
    EXPECT_EQ(catalogueFileName(), "lmdx1.lumidex.dtb");
    EXPECT_EQ(contactsFileName(), "lmdx1.kontakty.dat");
    EXPECT_EQ(productFolderName(), "Lumidex 1");
}

// An empty login asks for the file shared by all accounts, and nullopt as the file means that
// there is no place for it.
struct RegistryFileCase {
    std::string name;
    LocationEnvironment environment;
    std::string login;
    std::optional<fs::path> file;
};

class RegistryKeyFileTest : public testing::TestWithParam<RegistryFileCase> {};

TEST_P(RegistryKeyFileTest, MapsTheKeyToAFile) {
    const auto& c = GetParam();
    EXPECT_EQ(DataLocations(c.environment).registryKeyFile(c.login), c.file);
}

// The login appears in brackets only when there is one. Portable mode makes no difference here,
// and in NoConfigHome the data home is not taken as a substitute. A login with a path in it is
// refused, as it is for account folders.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryKeyFileTest,
    testing::Values(RegistryFileCase{"NoAccount", kHome, "", fs::path("/cfg/Halvorn Group/Lumidex 1.conf")},
                    RegistryFileCase{"Account", kHome, "petr", fs::path("/cfg/Halvorn Group/Lumidex 1 [petr].conf")},
                    RegistryFileCase{"ConfigUnderHome",
                                     {"/opt/lumidex", false, "", "", "/home/eva"},
                                     "",
                                     fs::path("/home/eva/.config/Halvorn Group/Lumidex 1.conf")},
                    RegistryFileCase{"PortableStillUsesTheConfigHome",
                                     {"/media/flash", true, "", "/cfg", ""},
                                     "",
                                     fs::path("/cfg/Halvorn Group/Lumidex 1.conf")},
                    RegistryFileCase{"NoConfigHome", {"/opt/lumidex", false, "/data", "", ""}, "", std::nullopt},
                    RegistryFileCase{"UnsafeLogin", kHome, "../x", std::nullopt}),
    CaseName());

}  // namespace

// The key of remembered passwords never lies on the portable disk beside the passwords.
TEST(DataLocations, ThePasswordKeyStaysOnTheComputerInPortableMode) {
    struct Case {
        LocationEnvironment environment;
        fs::path key;
    };
    // Outside portable mode the key lies in the base folder. In portable mode that folder is on
    // the disk being carried, so the key goes to the configuration home, or to .config under the
    // home. With neither known the path is empty, and the program folder is not used as a
    // fallback.
    for (const Case& c :
         {Case{{"/media/usb/lumidex", false, "/data", "/config", "/home/eva"},
               "/data/Halvorn Group/Lumidex 1/lmdx1.key"},
          Case{{"/media/usb/lumidex", true, "/data", "/config", "/home/eva"}, "/config/Halvorn Group/lmdx1.key"},
          Case{{"/media/usb/lumidex", true, "", "", "/home/eva"}, "/home/eva/.config/Halvorn Group/lmdx1.key"},
          Case{{"/media/usb/lumidex", true, "", "", ""}, ""}}) {
        DataLocations locations(c.environment);
        EXPECT_EQ(locations.secretKeyFile(), c.key) << c.environment.portable;
    }
    // Built as not portable and switched afterwards: both paths must follow the new mode, so
    // neither may stay fixed from construction. A key path left over from before would still point
    // to /data.
    DataLocations switched({"/media/usb/lumidex", false, "/data", "/config", "/home/eva"});
    switched.setPortable(true);
    EXPECT_EQ(switched.baseFolder(), "/media/usb/lumidex");
    EXPECT_EQ(switched.secretKeyFile(), "/config/Halvorn Group/lmdx1.key");
}
