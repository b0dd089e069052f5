/*
 * Runs info, dump and resave on stored sample files of the four kinds and compares the results
 * with expected texts and bytes. A table drives one parameterized test, where a file of the newest
 * version must survive a resave unchanged and an older one must become stable after its first
 * resave. A separate test checks that cut files are reported as damaged and leave no output file
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliRunner.h"
#include "support/CaseName.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One file of tests/fixtures: what `info` tells of it, its whole content as `dump` gives it
// (tests/fixtures/dumps/), and whether it is of the newest version, which `resave` must give
// back byte for byte; an older one becomes the newest version, which a second resave keeps.
struct FixtureCase {
    // Also names the expected dump, dumps/<name>.json, so renaming a case means renaming that file
    // too.
    const char* name;
    const char* file;
    // Compared with the complete output, so every line must be given, in order and with its line
    // break.
    const char* info;
    const char* newestVersion;  // null when the file is of the newest version
};

// A new fixture needs a row here and a dump under the same name. The counts belong to the stored
// files: the version 1 catalogue holds 1 category, the two of version 2 hold 77.
const FixtureCase kCases[] = {
    {"CatalogueVersion1", "catalogue/v1-one-record.dtb",
     "kind: catalogue\n"
     "version: 1\n"
     "records: 1\n"
     "loans: 0\n"
     "passwordProtected: no\n"
     "Kategorie: 1\n"
     "Keywords: 0\n"
     "Regiony: 8\n"
     "Zvuky: 18\n"
     "Titulky: 8\n",
     "2"},
    {"CatalogueVersion2Empty", "catalogue/v2-empty.dtb",
     "kind: catalogue\n"
     "version: 2\n"
     "records: 0\n"
     "loans: 0\n"
     "passwordProtected: no\n"
     "Kategorie: 77\n"
     "Keywords: 0\n"
     "Regiony: 8\n"
     "Zvuky: 18\n"
     "Titulky: 8\n",
     nullptr},
    {"CatalogueVersion2ThreeKinds", "catalogue/v2-three-kinds.dtb",
     "kind: catalogue\n"
     "version: 2\n"
     "records: 3\n"
     "loans: 1\n"
     "passwordProtected: no\n"
     "Kategorie: 77\n"
     "Keywords: 0\n"
     "Regiony: 8\n"
     "Zvuky: 18\n"
     "Titulky: 8\n",
     nullptr},
    {"ContactsVersion1Empty", "contacts/v1-empty.dat",
     "kind: contacts\n"
     "version: 1\n"
     "contacts: 0\n"
     "groups: 5\n",
     nullptr},
    {"ContactsVersion1Two", "contacts/v1-two.dat",
     "kind: contacts\n"
     "version: 1\n"
     "contacts: 2\n"
     "groups: 5\n",
     nullptr},
    {"SettingsVersion1", "settings/v1-few.dat",
     "kind: settings\n"
     "version: 1\n"
     "entries: 40\n",
     nullptr},
    {"UsersVersion1", "users/v1.dat",
     "kind: users\n"
     "version: 1\n"
     "accounts: 2\n",
     "2"},
    {"UsersVersion2", "users/v2-pbkdf2.dat",
     "kind: users\n"
     "version: 2\n"
     "accounts: 2\n",
     nullptr},
};

// Each case gets its own folder, so the names once and twice can be reused without meeting another
// case's files.
class FixtureFile : public testing::TestWithParam<FixtureCase> {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.ok()); }
    TempFolder tmp;
};

TEST_P(FixtureFile, ReadsAsExpectedAndResavesAsTheProgramSavesToday) {
    const FixtureCase& c = GetParam();
    const fs::path file = fixturePath(c.file);
    const CliRun info = runCli(tmp, {"info", file.string()});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out, c.info);

    const CliRun dump = runCli(tmp, {"dump", file.string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_EQ(dump.out, readFileBytes(fixturePath(std::string("dumps/") + c.name + ".json")));

    const fs::path once = tmp / "once";
    ASSERT_EQ(runCli(tmp, {"resave", file.string(), once.string()}).exitCode, 0);
    // For the newest version a byte comparison settles the case, and the steps for older files are
    // skipped.
    if (!c.newestVersion) {
        EXPECT_TRUE(readFileBytes(once) == readFileBytes(file));
        return;
    }
    const CliRun resaved = runCli(tmp, {"info", once.string()});
    // The line break closes the number, so an expected 2 does not match a version 20.
    EXPECT_NE(resaved.out.find(std::string("version: ") + c.newestVersion + "\n"), std::string::npos) << resaved.out;
    const fs::path twice = tmp / "twice";
    ASSERT_EQ(runCli(tmp, {"resave", once.string(), twice.string()}).exitCode, 0);
    // The first resave converted the file; the second starts from the newest version and so must
    // change nothing.
    EXPECT_TRUE(readFileBytes(twice) == readFileBytes(once));
}

// Makes one test of each table row, so a failure in one file does not stop the others.
INSTANTIATE_TEST_SUITE_P(Files, FixtureFile, testing::ValuesIn(kCases), CaseName());

TEST(DamagedFixtureFile, IsToldDamagedAndNothingIsWritten) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.ok());
    // One cut file of each kind, so every reader has to notice the damage.
    for (const char* name : {"catalogue/damaged-cut.dtb", "contacts/damaged-cut.dat", "users/damaged-cut.dat",
                             "settings/damaged-cut.dat"}) {
        const CliRun info = runCli(tmp, {"info", fixturePath(name).string()});
        EXPECT_EQ(info.exitCode, 4) << name << ": " << info.err;
        EXPECT_NE(info.err.find("damaged"), std::string::npos) << name << ": " << info.err;
        const fs::path out = tmp / "out";
        EXPECT_EQ(runCli(tmp, {"resave", fixturePath(name).string(), out.string()}).exitCode, 4) << name;
        // The path is shared by all rounds, so a file wrongly written for one name would also fail
        // the checks of the names after it.
        EXPECT_FALSE(fs::exists(out)) << name;
    }
}

}  // namespace
