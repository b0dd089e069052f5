/*
 * Checks that the file picker starts in the folder kept in a setting and stores the folder of the
 * chosen file back there, with a separate setting for each pair of dialog kind and file role. The
 * fake platform stands in for the dialog: chosenFiles holds its answers and dialogs the requests
 * it received.
 */
#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "core/TNSetup.h"
#include "document/CatalogueFileDialogs.h"
#include "support/FakePlatform.h"

namespace {

using Kind = FileDialogRequest::Kind;
using catalogue_file::FileRole;

// The name becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
struct PickerCase {
    const char* name;
    Kind kind;
    FileRole role;
    const char* setting;
};

class CataloguePicker : public testing::TestWithParam<PickerCase> {
protected:
    TNSetup setup;
    FakePlatform platform;
};

// Each picker starts where its own kind and role last chose a file, and remembers the new folder.
TEST_P(CataloguePicker, RemembersItsOwnFolder) {
    const PickerCase& c = GetParam();
    const catalogue_file::PickerRequest request{c.kind,        c.role, "Otevřít", catalogue_file::catalogueFilter(),
                                                "lumidex.dtb", "dtb"};
    setup.setText(c.setting, "/data/old", 51);
    // One answer is queued and the first call uses it up, so the second call counts as cancelled.
    platform.chosenFiles.push_back({"/data/new/filmy.dtb", 1});

    const auto chosen = catalogue_file::chooseFile(platform, setup, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, TNString("/data/new/filmy.dtb"));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].initialFolder, TNString("/data/old"));
    EXPECT_EQ(platform.dialogs[0].kind, c.kind);
    // Only the folder is kept, without the file name or a closing slash.
    EXPECT_EQ(setup.getText(c.setting), TNString("/data/new"));

    // Cancelling changes nothing.
    EXPECT_FALSE(catalogue_file::chooseFile(platform, setup, request).has_value());
    EXPECT_EQ(setup.getText(c.setting), TNString("/data/new"));
}

INSTANTIATE_TEST_SUITE_P(Pickers, CataloguePicker,
                         testing::Values(PickerCase{"OpenCatalogue", Kind::Open, FileRole::Catalogue, "OpenDir"},
                                         PickerCase{"SaveCatalogue", Kind::Save, FileRole::Catalogue, "SaveDir"},
                                         PickerCase{"OpenBackup", Kind::Open, FileRole::Backup, "OpenZalohyDir"},
                                         PickerCase{"SaveBackup", Kind::Save, FileRole::Backup, "SaveZalohyDir"}),
                         [](const testing::TestParamInfo<PickerCase>& c) { return c.param.name; });

TEST(CatalogueFilters, AllFilesIsAppended) {
    // The filter is held in Windows-1250 and the expected literal in UTF-8, so it is converted
    // before comparing.
    EXPECT_EQ(cp1250::toUtf8(catalogue_file::catalogueFilterWithAllFiles()),
              "Orvanta Lumidex|*.dtb|Všechny soubory|*.*");
}

}  // namespace
