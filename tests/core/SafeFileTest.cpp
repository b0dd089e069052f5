/*
 * Checks that saveSafely either replaces a file completely or leaves the old one as it was, with
 * no stray file beside it. SetUp writes a known old file into a temporary folder; a test then
 * saves over it through a callback that feeds a FieldWriter, and compares bytes, folder entries,
 * modes or open descriptors afterwards. Failures come from a callback that returns false, from a
 * FailingFileOps told which step to fail, and from real conditions such as a read-only folder or a
 * full tmpfs.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/SafeFile.h"
#include "support/CaseName.h"
#include "support/FailingFileOps.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using Step = FailingFileOps::Step;

// The iterator's own descriptor is counted too, but it is there both before and after a save, so
// comparing the two counts still shows a leak.
size_t openHandles() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

// The bytes repeat with period 251, so pattern(3, 'a') is "abc" and byte 251 is 'a' again. Neither
// the 1000-byte chunks nor a power-of-two block is a multiple of 251, so losing one shifts the
// pattern and a comparison sees it.
std::string pattern(size_t n, char seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + static_cast<char>(i % 251));
    return s;
}

std::function<bool(FieldWriter&)> writing(std::string bytes) {
    return [bytes](FieldWriter& w) {
        w.raw(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return true;
    };
}

// Many small writes around one larger than the write buffer, so the buffered and
// the direct path both reach the file, in order.
const std::string kSmallPart = pattern(100'000, 'a');
const std::string kBigPart = pattern(150'000, 'B');
// 350,000 bytes in the order writeLarge sends them. Constants of one file are initialised top to
// bottom, so this one must stay below both parts.
const std::string kLargeContent = kSmallPart + kBigPart + kSmallPart;

// The sizes and chunks used here decide which write each fromCall number of the failing-step cases
// hits; change them and those numbers need checking again.
bool writeLarge(FieldWriter& w) {
    const auto piece = [&](std::string_view s, size_t chunk) {
        for (size_t at = 0; at < s.size(); at += chunk)
            w.raw(reinterpret_cast<const uint8_t*>(s.data() + at), std::min(chunk, s.size() - at));
    };
    piece(kSmallPart, 1000);
    piece(kBigPart, kBigPart.size());
    piece(kSmallPart, 1000);
    return true;
}

// The s suffix keeps the zero byte and what follows it; built from a plain literal, the string
// would end after "old catalogue".
const std::string kOldBytes = "old catalogue\0with binary\xFF bytes"s;

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.ok());
        writeFileBytes(target, kOldBytes);
    }

    // The save failed and left exactly the old file behind.
    void expectUntouched() {
        EXPECT_EQ(readFileBytes(target), kOldBytes);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"catalogue.dtb"});
    }

    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    const fs::path target = folder / "catalogue.dtb";
};

TEST_F(SafeFileTest, SuccessReplacesTheTargetAndLeavesNothingElse) {
    FailingFileOps ops;
    ASSERT_TRUE(saveSafely(target, writeLarge, ops));
    EXPECT_EQ(readFileBytes(target), kLargeContent);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"catalogue.dtb"});
    // A rename is atomic only within one file system: the new file starts beside the target.
    ASSERT_FALSE(ops.created.empty());
    EXPECT_EQ(ops.created.front().parent_path(), folder.path());
}

TEST_F(SafeFileTest, CreatesATargetThatDidNotExist) {
    const auto fresh = folder / "contacts.dat";
    ASSERT_TRUE(saveSafely(fresh, writing("new")));
    EXPECT_EQ(readFileBytes(fresh), "new");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"catalogue.dtb", "contacts.dat"}));
}

TEST_F(SafeFileTest, FailingBodyLeavesTheTargetUntouched) {
    EXPECT_FALSE(saveSafely(target, [](FieldWriter& w) {
        w.text8("half a record");
        return false;
    }));
    expectUntouched();
}

TEST_F(SafeFileTest, MissingFolderFailsWithoutCreatingIt) {
    const auto missing = folder / "no such folder";
    EXPECT_FALSE(saveSafely(missing / "x.dtb", writing("new")));
    EXPECT_FALSE(fs::exists(missing));
    expectUntouched();
}

struct FailingStepCase {
    const char* name;
    Step step;
    // Counted from 1 among calls of the same step: for Step::Write, 3 is the direct write of the
    // big part and 5 the one at commit.
    int fromCall;
};

class SafeFileFailingStep : public SafeFileTest, public testing::WithParamInterface<FailingStepCase> {};

// ops.failed shows that the save broke at the chosen step and not for some other reason. The
// descriptor count then catches a file left open on that error path.
TEST_P(SafeFileFailingStep, KeepsTheOldFileAndCleansUp) {
    const size_t handlesBefore = openHandles();
    FailingFileOps ops(GetParam().step, GetParam().fromCall);
    EXPECT_FALSE(saveSafely(target, writeLarge, ops));
    EXPECT_TRUE(ops.failed) << "the save never reached the failing step";
    expectUntouched();
    EXPECT_EQ(openHandles(), handlesBefore);
}

// The large content reaches the file in five writes: two buffered, the big part directly,
// one buffered, and the rest when committing.
INSTANTIATE_TEST_SUITE_P(
    Steps, SafeFileFailingStep,
    testing::Values(FailingStepCase{"CreateNew", Step::CreateNew, 1},
                    FailingStepCase{"ReplacingMode", Step::ReplacingMode, 1},
                    FailingStepCase{"FirstWrite", Step::Write, 1}, FailingStepCase{"DirectWrite", Step::Write, 3},
                    FailingStepCase{"WriteAtCommit", Step::Write, 5},
                    FailingStepCase{"ShortFirstWrite", Step::ShortWrite, 1},
                    FailingStepCase{"ShortDirectWrite", Step::ShortWrite, 3},
                    FailingStepCase{"ShortWriteAtCommit", Step::ShortWrite, 5}, FailingStepCase{"Sync", Step::Sync, 1},
                    FailingStepCase{"Close", Step::Close, 1}, FailingStepCase{"Replace", Step::Replace, 1}),
    CaseName());

// A file of personal data is owner-only whatever the umask; a replaced file keeps only the
// owner's bits the user left it, so a file an older version wrote readable by all turns private.
TEST_F(SafeFileTest, WritesOwnerOnlyFilesAndKeepsAStricterMode) {
    struct Case {
        mode_t umask;
        std::optional<fs::perms> existing;
        fs::perms expected;
    };
    // Of the old mode only the owner's read and write bits survive: 0644 & 0600 gives 0600, 0444 &
    // 0600 gives 0400. Umask 0277 would cut a file created with 0600 down to 0400, so expecting
    // 0600 there shows that the mode does not depend on the mask.
    for (const Case& c : {Case{022, std::nullopt, fs::perms(0600)}, Case{0, std::nullopt, fs::perms(0600)},
                          Case{0277, std::nullopt, fs::perms(0600)}, Case{022, fs::perms(0644), fs::perms(0600)},
                          Case{022, fs::perms(0640), fs::perms(0600)}, Case{022, fs::perms(0755), fs::perms(0600)},
                          Case{022, fs::perms(0600), fs::perms(0600)}, Case{022, fs::perms(0444), fs::perms(0400)},
                          Case{022, fs::perms(0400), fs::perms(0400)}}) {
        SCOPED_TRACE(testing::Message() << std::oct << c.umask << " "
                                        << (c.existing ? static_cast<int>(*c.existing) : -1));
        fs::remove(target);
        if (c.existing) {
            writeFileBytes(target, "old");
            fs::permissions(target, *c.existing);
        }
        // The umask belongs to the whole process. It is put back before the assertion, which
        // leaves the function on failure and would otherwise carry the mask into later tests.
        const mode_t before = ::umask(c.umask);
        const bool saved = saveSafely(target, writing("new"));
        ::umask(before);
        ASSERT_TRUE(saved);
        EXPECT_EQ(fs::status(target).permissions(), c.expected);
    }
}

// Replacing a symlink replaces the link itself; the file it points at is never written.
TEST_F(SafeFileTest, APlantedSymlinkIsReplacedNotFollowed) {
    const fs::path elsewhere = folder / "elsewhere";
    writeFileBytes(elsewhere, "theirs");
    fs::remove(target);
    fs::create_symlink(elsewhere, target);
    ASSERT_TRUE(saveSafely(target, writing("new")));
    // Reading the target would give "new" even if the save had followed the link; this check and
    // the unchanged other file tell the two apart.
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(readFileBytes(target), "new");
    EXPECT_EQ(readFileBytes(elsewhere), "theirs");
}

// Permission bits of a folder, restored when the test ends so the folder can be removed.
class FolderMode {
public:
    // old_ is read through folder_, since the parameter has been moved from; this relies on
    // folder_ being declared first.
    FolderMode(fs::path folder, fs::perms mode) : folder_(std::move(folder)), old_(fs::status(folder_).permissions()) {
        fs::permissions(folder_, mode);
    }
    ~FolderMode() { fs::permissions(folder_, old_); }

private:
    fs::path folder_;
    fs::perms old_;
};

TEST_F(SafeFileTest, ReadOnlyFolderFails) {
    const FolderMode readOnly(folder.path(), fs::perms(0555));
    const auto probe = folder / "probe";
    // Permission bits do not stop root, so try a real create rather than look at the user id.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        ::close(fd);
        fs::remove(probe);
        GTEST_SKIP() << "this user (root) writes into read-only folders";
    }
    EXPECT_FALSE(saveSafely(target, writing("new")));
    expectUntouched();
}

// A tmpfs of 64 KiB mounted over a folder, unmounted at the end.
class SmallFilesystem {
public:
    explicit SmallFilesystem(fs::path at) : at_(std::move(at)) {
        fs::create_directory(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

TEST(SafeFileFullDisk, FullFilesystemFailsAndKeepsTheOldFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // Declared after folder, so it is unmounted before the folder is removed.
    const SmallFilesystem disk(folder / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs is not permitted here";
    const auto target = folder / "disk" / "catalogue.dtb";

    ASSERT_TRUE(saveSafely(target, writing("small catalogue")));
    // 350,000 bytes cannot fit into 65,536, so this save runs out of space. If its partial file
    // stayed behind and kept the disk full, the 20,000-byte save below would find no room.
    EXPECT_FALSE(saveSafely(target, writeLarge));
    EXPECT_EQ(readFileBytes(target), "small catalogue");
    EXPECT_EQ(folderEntries(folder / "disk"), std::vector<std::string>{"catalogue.dtb"});

    // The failed attempt gave its space back.
    EXPECT_TRUE(saveSafely(target, writing(pattern(20'000, 'x'))));
}

}  // namespace
