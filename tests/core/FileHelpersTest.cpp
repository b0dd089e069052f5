/*
 * Checks helpers for file existence and size, copying and folder creation against real files in a
 * fresh temporary folder. Tests set up their files through write() and then judge the disk itself:
 * content, permission bits and, for failed copies, the list of folder entries. Failures in writing
 * are brought about by FailingFileOps, passed to copyFile as its last argument.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/FileHelpers.h"
#include "support/FailingFileOps.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class FileHelpers : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its folder.
    void SetUp() override { ASSERT_TRUE(dir.ok()); }

    fs::path write(std::string_view name, std::string_view content) const {
        writeFileBytes(dir / name, content);
        return dir / name;
    }

    TempFolder dir;
};

TEST_F(FileHelpers, ExistsAndSizeOfReadableFilesOnly) {
    const auto file = write("a.bin", "12345");
    uint64_t size = 0;
    EXPECT_TRUE(fileExists(file, &size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(fileSize(file), 5u);

    EXPECT_FALSE(fileExists(dir / "missing", &size));
    EXPECT_EQ(fileSize(dir / "missing"), 0u);
    EXPECT_FALSE(fileExists(dir.path())) << "a folder is not a file";
    EXPECT_EQ(fileSize(dir.path()), 0u);
}

TEST_F(FileHelpers, CopyReproducesTheBytesAndReplacesTheTarget) {
    std::string content(200000, '\0');  // larger than one buffer, with zero bytes
    // 7 and 256 share no factor, so all 256 byte values occur, zero and those above 127 included.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 256);
    const auto source = write("source.bin", content);
    const auto target = write("target.bin", "old and longer than nothing");
    EXPECT_TRUE(copyFile(source, target));
    EXPECT_EQ(readFileBytes(target), content);

    const auto empty = write("empty.bin", "");
    EXPECT_TRUE(copyFile(empty, target));
    EXPECT_EQ(readFileBytes(target), "");
}

TEST_F(FileHelpers, CopyOntoItselfKeepsTheFile) {
    const auto file = write("same.bin", "keep me");
    // Opening the target for writing first would empty the source before a byte of it was read.
    EXPECT_TRUE(copyFile(file, file));
    EXPECT_EQ(readFileBytes(file), "keep me");
}

TEST_F(FileHelpers, FailedCopyLeavesTheTargetAsItWas) {
    const auto source = write("source.bin", std::string(100000, 'x'));
    const auto target = write("target.bin", "previous");
    const struct {
        const char* what;
        fs::path source, target;
        // Writes that succeed before one fails, hence the + 1 below. 1000 keeps that failure out
        // of the way where the paths alone must stop the copy; 1 needs a source that takes at
        // least two writes, hence its 100000 bytes.
        int goodWrites;
    } cases[] = {
        {"source missing", dir / "missing.bin", target, 1000},
        {"source is a folder", dir.path(), target, 1000},
        {"target folder missing", source, dir / "no" / "target.bin", 1000},
        {"first write fails", source, target, 0},
        {"a later write fails", source, target, 1},
    };
    for (const auto& c : cases) {
        FailingFileOps ops(FailingFileOps::Step::ShortWrite, c.goodWrites + 1);
        EXPECT_FALSE(copyFile(c.source, c.target, ops)) << c.what;
        EXPECT_EQ(readFileBytes(target), "previous") << c.what;
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"source.bin", "target.bin"}))
            << c.what << ": no partial file is left";
    }
    // Here the target did not exist before, so leaving it as it was means there is none.
    FailingFileOps ops(FailingFileOps::Step::ShortWrite);
    EXPECT_FALSE(copyFile(source, dir / "new.bin", ops));
    EXPECT_FALSE(fs::exists(dir / "new.bin"));
}

TEST_F(FileHelpers, MakeFolderPathCreatesEveryMissingFolder) {
    EXPECT_TRUE(makeFolderPath(dir / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b" / "c"));
    EXPECT_TRUE(makeFolderPath(dir / "a")) << "an existing folder is fine";

    write("file", "x");
    EXPECT_FALSE(makeFolderPath(dir / "file" / "sub")) << "a file is in the way";
    EXPECT_FALSE(makeFolderPath("?unset/folder")) << "relative paths are refused";
    EXPECT_FALSE(fs::exists("?unset"));
}

// Folders of personal data are owner-only whatever the umask; a folder the user made keeps
// its mode.
TEST_F(FileHelpers, MadeFoldersAreOwnerOnly) {
    fs::create_directory(dir / "own");
    fs::permissions(dir / "own", fs::perms(0755));
    // With umask 0 nothing is masked off, so 0700 can only come from makeFolderPath. The umask
    // belongs to the whole process, so it is put back before the ASSERT can leave the test.
    const mode_t before = ::umask(0);
    const bool made = makeFolderPath(dir / "own" / "a" / "b");
    ::umask(before);
    ASSERT_TRUE(made);
    EXPECT_EQ(fs::status(dir / "own").permissions(), fs::perms(0755));
    EXPECT_EQ(fs::status(dir / "own" / "a").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(dir / "own" / "a" / "b").permissions(), fs::perms(0700));
}

// A copy is a new owner-only file; a copy may not leave a file readable by all behind it either.
TEST_F(FileHelpers, CopiesAreOwnerOnly) {
    const fs::path source = write("source.bin", "bytes");
    fs::permissions(source, fs::perms(0644));
    ASSERT_TRUE(copyFile(source, dir / "copy.bin"));
    EXPECT_EQ(fs::status(dir / "copy.bin").permissions(), fs::perms(0600));
}

}  // namespace
