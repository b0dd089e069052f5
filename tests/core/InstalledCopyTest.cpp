/*
 * Checks that a folder counts as an installed copy when it holds the marker file or when nothing
 * can be written there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/InstalledCopy.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledCopyTest, MarkerOrAFolderThatCannotBeWrittenMeanInstalled) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.ok());
    EXPECT_FALSE(isInstalledCopy(tmp.path())) << "a folder the user owns holds a copy the user unpacked";

    writeFileBytes(tmp / kInstalledMarker, "installed by the package\n");
    EXPECT_TRUE(isInstalledCopy(tmp.path()));

    // This folder has no marker of its own, so only the missing write permission can decide.
    const fs::path locked = tmp / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    // The administrator writes anywhere; only the marker tells an installed copy then.
    if (geteuid() != 0) {
        EXPECT_TRUE(isInstalledCopy(locked));
    }
    // Reached even if the check above fails, since EXPECT does not leave the test.
    fs::permissions(locked, fs::perms::owner_all);

    EXPECT_TRUE(isInstalledCopy(tmp / "missing")) << "nothing can be written where there is no folder";
}

}  // namespace
