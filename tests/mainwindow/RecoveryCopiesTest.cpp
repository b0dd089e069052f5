#include <gtest/gtest.h>

#include <fstream>

#include "core/PathText.h"
#include "mainwindow/RecoveryCopies.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Whether a copy is offered by how its file's time stands to the copy's: a file saved after
// the copy overtook it; one of the same time may be either, and asking loses nothing.
TEST(RecoveryCopies, ACopyIsPutAsideOnlyWhenItsFileIsNewer) {
    struct Case {
        const char* name;
        std::chrono::milliseconds fileAfterCopy;
        bool offered;
    };
    const Case cases[] = {
        {"file older", std::chrono::milliseconds(-5000), true},
        {"same time", std::chrono::milliseconds(0), true},
        {"file newer", std::chrono::milliseconds(5000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path file = tmp / "sbirka.dtb";
        std::ofstream(file) << "soubor";
        const fs::path folder = recovery::folder(tmp.path());
        ASSERT_TRUE(recovery::write(folder, {recovery::Kind::Catalogue, {1, 2, 3}, *fromPath(file)}, systemFileOps()));
        const fs::path copy = recovery::copyPath(folder, recovery::Kind::Catalogue);
        fs::last_write_time(file, fs::last_write_time(copy) + c.fileAfterCopy);

        const std::optional<recovery::Found> found = recovery::find(folder, recovery::Kind::Catalogue);
        EXPECT_EQ(found.has_value(), c.offered);
        EXPECT_EQ(fs::exists(copy), c.offered);
        EXPECT_EQ(fs::exists(folder / "odlozene"), !c.offered);
    }
}

}  // namespace
