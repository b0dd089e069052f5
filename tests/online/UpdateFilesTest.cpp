#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <string>

#include "online/UpdateFiles.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using updateFiles::Chunk;
using updateFiles::ChunkResult;

UpdateFile fileOf(const std::string& path, const std::string& content) {
    UpdateFile f;
    f.path = path;
    f.size = static_cast<uint32_t>(content.size());
    SHA256(reinterpret_cast<const uint8_t*>(content.data()), content.size(), f.sha256.data());
    return f;
}

struct UpdateFilesTest : ::testing::Test {
    UpdateFilesTest() {
        fs::create_directories(staging());
        fs::create_directories(program());
    }
    fs::path staging() const { return folder / "Update" / "110"; }
    fs::path program() const { return folder / "program"; }
    void stage(const UpdateFile& f, const std::string& content) {
        fs::create_directories((staging() / f.path).parent_path());
        writeFileBytes(staging() / f.path, content);
    }

    TempFolder folder;
};

TEST_F(UpdateFilesTest, ChunksStayWithinTheAnnouncedAndManifestSizesAndResume) {
    const UpdateFile f = fileOf("a.exe", "0123456789");
    const fs::path staged = staging() / "a.exe";
    EXPECT_EQ(updateFiles::stagedSize(staged), 0u);
    EXPECT_EQ(updateFiles::appendChunk(staged, f, {0, 10, 4, "0123"}), ChunkResult::Appended);
    EXPECT_EQ(updateFiles::appendChunk(staged, f, {4, 10, 4, "4567"}), ChunkResult::Appended);
    // A failure after two chunks: the download goes on where they end.
    EXPECT_EQ(updateFiles::stagedSize(staged), 8u);

    const struct {
        const char* what;
        Chunk chunk;
    } refused[] = {
        {"longer than announced", {8, 10, 1, "89"}},   {"beyond the manifest's size", {8, 10, 3, "89X"}},
        {"another total", {8, 2147483648LL, 2, "89"}}, {"at a wrong offset", {4, 10, 2, "89"}},
        {"negative length", {8, 10, -1, ""}},
    };
    for (const auto& r : refused)
        EXPECT_EQ(updateFiles::appendChunk(staged, f, r.chunk), ChunkResult::Refused) << r.what;
    EXPECT_EQ(readFileBytes(staged), "01234567");
    EXPECT_FALSE(updateFiles::stagedFileValid(staged, f));

    EXPECT_EQ(updateFiles::appendChunk(staged, f, {8, 10, 2, "89"}), ChunkResult::Appended);
    EXPECT_TRUE(updateFiles::stagedFileValid(staged, f));
}

TEST_F(UpdateFilesTest, InstallsEveryFileAndReplacesTheOldOnes) {
    UpdateManifest m;
    m.version = 110;
    m.files = {fileOf("a.exe", "nový program"), fileOf("data/sub/b.dat", "nová data")};
    stage(m.files[0], "nový program");
    stage(m.files[1], "nová data");
    writeFileBytes(program() / "a.exe", "starý program");
    fs::permissions(program() / "a.exe", fs::perms(0755));
    ASSERT_TRUE(updateFiles::install(program(), staging(), m));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "nový program");
    EXPECT_EQ(readFileBytes(program() / "data/sub/b.dat"), "nová data");
    // The program's files stay readable by all, and a program stays executable.
    EXPECT_EQ(fs::status(program() / "a.exe").permissions(), fs::perms(0755));
    EXPECT_EQ(fs::status(program() / "data/sub/b.dat").permissions(), fs::perms(0644));
    EXPECT_EQ(folderEntries(program()), (std::vector<std::string>{"a.exe", "data"}));
}

TEST_F(UpdateFilesTest, ATamperedFileInstallsNothing) {
    UpdateManifest m;
    m.files = {fileOf("a.exe", "nový program"), fileOf("b.dat", "nová data")};
    stage(m.files[0], "nový program");
    stage(m.files[1], "nová dbta");
    writeFileBytes(program() / "a.exe", "starý program");
    EXPECT_FALSE(updateFiles::install(program(), staging(), m));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "starý program");
    EXPECT_EQ(folderEntries(program()), std::vector<std::string>{"a.exe"});
}

TEST_F(UpdateFilesTest, AFailureOnTheWayPutsTheOldFilesBack) {
    UpdateManifest m;
    m.files = {fileOf("a.exe", "nový program"), fileOf("b.dat", "nová data")};
    stage(m.files[0], "nový program");
    stage(m.files[1], "nová data");
    writeFileBytes(program() / "a.exe", "starý program");
    // A folder that is not empty cannot be replaced by a file.
    fs::create_directories(program() / "b.dat" / "obsah");
    EXPECT_FALSE(updateFiles::install(program(), staging(), m));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "starý program");
    EXPECT_TRUE(fs::is_directory(program() / "b.dat" / "obsah"));
    EXPECT_EQ(folderEntries(program()), (std::vector<std::string>{"a.exe", "b.dat"}));
}

}  // namespace
