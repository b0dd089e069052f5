/*
 * Checks program start over temporary folders: loading the account, which settles where the
 * catalogue file lies, and then opening the files. The order matters, because openFiles and the
 * tests themselves take the path from the loaded settings. The outcome is read from the result
 * code, the number of records and the messages shown.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "core/PathText.h"
#include "mainwindow/CatalogueCommands.h"
#include "mainwindow/StartupSteps.h"
#include "support/ProgramFixture.h"
#include "support/TempFolder.h"

namespace {

std::filesystem::path catalogueFile(const ProgramObjects& o) { return toPath(o.setup.getText("SouborMediaList")); }

}  // namespace

// Runs two starts over the same folders: the first gives three example records with no file behind
// them, the second must load the file saved on closing.
TEST(Startup, FirstStartGivesTheExampleCatalogueInTheAccountFolder) {
    ProgramFixture f;
    ProgramObjects& o = *f.objects;
    ASSERT_TRUE(startup::loadAccount(o));
    EXPECT_EQ(catalogueFile(o).filename(), "lmdx1.lumidex.dtb");
    EXPECT_EQ(catalogueFile(o).parent_path(), o.common.dataFolder());
    // NotLoaded is the right result here although there are three records, since they were not
    // read from a file.
    EXPECT_EQ(startup::openFiles(o), catalogue_file::OpenResult::NotLoaded);
    EXPECT_EQ(o.document.list.count(), 3);
    EXPECT_TRUE(f.platform.messages.empty()) << f.platform.messages.front().text;

    // It has no file yet: closing asks, and a cancelled picker saves it where the setting says.
    f.platform.answers.push_back(Platform::kYes);
    ASSERT_TRUE(catalogue_commands::allowClose(o));
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].caption, "Neuloženo");
    ASSERT_EQ(f.platform.dialogs.size(), 1u);
    EXPECT_EQ(f.platform.dialogs[0].proposedName.view(), "lmdx1.lumidex.dtb");
    ASSERT_TRUE(std::filesystem::exists(catalogueFile(o)));
    // The settings are saved too, so that the second start finds what the first one left.
    ASSERT_TRUE(o.setup.save(o.common.dataFolder() / TNSetup::fileName()));

    // Just the clock and the platform of this fixture are used. The environment below points to
    // the folders of the first one.
    ProgramFixture again;  // a fresh process over the same folders
    LocationEnvironment env;
    env.programFolder = f.programFolder();
    env.xdgDataHome = (f.folder / "data").string();
    env.xdgConfigHome = (f.folder / "config").string();
    ProgramObjects second(again.clock, again.platform, env);
    ASSERT_TRUE(startup::loadAccount(second));
    EXPECT_EQ(startup::openFiles(second), catalogue_file::OpenResult::Loaded);
    EXPECT_EQ(second.document.list.count(), 3);
}

TEST(Startup, DamagedCatalogueIsToldAndGivesAnEmptyCatalogue) {
    ProgramFixture f;
    ProgramObjects& o = *f.objects;
    ASSERT_TRUE(startup::loadAccount(o));
    // With this value at 1 a failed load has to end in an empty catalogue, not in the three
    // example records of a first start.
    o.setup.setInt("PocetSpusteni", 1, setupType::LargeInt);
    writeFileBytes(catalogueFile(o), "\x0dQvtzMediaList\x02\x00garbage");
    EXPECT_EQ(startup::openFiles(o), catalogue_file::OpenResult::NotLoaded);
    EXPECT_EQ(o.document.list.count(), 0);
    ASSERT_FALSE(f.platform.messages.empty());
    EXPECT_NE(f.platform.messages.back().text.find("poškozen"), std::string::npos) << f.platform.messages.back().text;
}
