/*
 * Exercises decideDefaultFilePaths(), which fills four path settings from an account's data
 * folder. A test stores paths in `setup`, runs the function once and reads the settings back as
 * UTF-8 through setting(). File settings are tried empty, valid, relative and missing, and the
 * last test uses a folder name the settings' code page cannot hold.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "support/TempFolder.h"
#include "users/DefaultFilePaths.h"

namespace {

namespace fs = std::filesystem;

class DefaultFilePathsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }
    std::string setting(std::string_view name) const { return cp1250::toUtf8(setup.getText(name)); }

    // Must stay above dataFolder, whose initialiser uses it: members are initialised in the order
    // they are declared.
    TempFolder folder;
    fs::path dataFolder = folder / "lmdx1_petr";
    TNSetup setup;
};

TEST_F(DefaultFilePathsTest, EmptySettingsGetTheAccountsFiles) {
    ASSERT_TRUE(decideDefaultFilePaths(setup, dataFolder));
    EXPECT_EQ(setting("SouborMediaList"), (dataFolder / "lmdx1.lumidex.dtb").string());
    EXPECT_EQ(setting("SouborKontakty"), (dataFolder / "lmdx1.kontakty.dat").string());
    EXPECT_EQ(setting("OpenDir"), dataFolder.string());
    EXPECT_EQ(setting("SaveDir"), dataFolder.string());
}

TEST_F(DefaultFilePathsTest, ExistingFilesStay) {
    // The name goes to disk as UTF-8, while fromPath() turns the path into the form the setting
    // stores.
    const auto catalogue = folder / cp1250::toUtf8(cz("Filmy čtvrtek.dtb"));
    const auto contacts = folder / "adresy.dat";
    writeFileBytes(catalogue, "x");
    writeFileBytes(contacts, "x");
    setup.setText("SouborMediaList", *fromPath(catalogue), setupType::Text);
    setup.setText("SouborKontakty", *fromPath(contacts), setupType::Text);
    setup.setText("OpenDir", "/somewhere", setupType::Text);

    ASSERT_TRUE(decideDefaultFilePaths(setup, dataFolder));
    EXPECT_EQ(setting("SouborMediaList"), catalogue.string());
    EXPECT_EQ(setting("SouborKontakty"), contacts.string());
    EXPECT_EQ(setting("OpenDir"), "/somewhere");
}

TEST_F(DefaultFilePathsTest, MissingOrRelativeFilesAreReplaced) {
    // The file exists in the temporary folder, but its setting holds a bare name, so being
    // relative is what counts against it. The contacts path is absolute and fails because the file
    // is absent.
    writeFileBytes(folder / "relative.dtb", "x");
    setup.setText("SouborMediaList", "relative.dtb", setupType::Text);
    setup.setText("SouborKontakty", *fromPath(folder / "gone.dat"), setupType::Text);

    ASSERT_TRUE(decideDefaultFilePaths(setup, dataFolder));
    EXPECT_EQ(setting("SouborMediaList"), (dataFolder / "lmdx1.lumidex.dtb").string());
    EXPECT_EQ(setting("SouborKontakty"), (dataFolder / "lmdx1.kontakty.dat").string());
}

TEST_F(DefaultFilePathsTest, DataFolderWindows1250CannotHoldIsRefused) {
    // These characters have no Windows-1250 code. The refusal must come before a setting is
    // changed, so both stay empty.
    EXPECT_FALSE(decideDefaultFilePaths(setup, folder / "日本"));
    EXPECT_TRUE(setup.getText("SouborMediaList").empty());
    EXPECT_TRUE(setup.getText("OpenDir").empty());
}

}  // namespace
