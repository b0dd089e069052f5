/*
 * Checks the copies made beside each save of the catalogue and the contacts: their names, their
 * contents, how many are kept, and what happens when the folder is missing, shared or failing. The
 * tests switch copying on, set the clock, save, and then compare the folder's entries, the
 * messages and the setting. Since a failure switches copying off, a loop has to switch it on again
 * in each pass. In the failure cases the save itself still has to succeed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "SafetyCopiesFixture.h"
#include "backup/CopyNames.h"
#include "contacts/ContactsStorage.h"
#include "support/FailingFileOps.h"

namespace {

namespace fs = std::filesystem;

// Expected for each of the three unusable folder texts in the missing-folder test.
const char* const kMissingCatalogueFolder =
    "Složka pro automatické zálohování databáze Orvanta Lumidex neexistuje!\nAutomatické zálohování bude nyní vypnuto.";

}  // namespace

TEST(CopyNames, StampsAndFileNames) {
    // The 59 seconds show that the stamp is cut to the minute: 1530, not rounded up to 1531.
    const LocalTime may{2024, 5, 1, 15, 30, 59, 0};
    EXPECT_EQ(copy_names::automatic(may, "filmy.dtb").view(), "20240501_1530_filmy.dtb");
    // The name is held in code page 1250, so it is converted before it is compared with this
    // file's UTF-8 text.
    EXPECT_EQ(cp1250::toUtf8(copy_names::oneOff(may, "filmy.dtb")), "Záloha 2024-05-01 filmy.dtb");
    // The stamp goes in before the last dot. "a.b.dat" therefore keeps "a.b" together, and a name
    // without a dot gets the stamp at its end.
    EXPECT_EQ(copy_names::damaged(may, "filmy.dtb").view(), "filmy.poskozeno-20240501-1530.dtb");
    EXPECT_EQ(copy_names::damaged(may, "filmy").view(), "filmy.poskozeno-20240501-1530");
    EXPECT_EQ(copy_names::damaged(may, "a.b.dat").view(), "a.b.poskozeno-20240501-1530.dat");

    struct Case {
        const char* name;
        bool isCopy;
    };
    // Each false row breaks one part of the pattern: an ending after the name, a hyphen between
    // date and time, a letter among the digits, another file's name, no stamp at all.
    for (const Case& c : {Case{"20240501_1530_filmy.dtb", true}, Case{"20240501_1530_filmy.dtb.tmp", false},
                          Case{"20240501-1530_filmy.dtb", false}, Case{"2024050x_1530_filmy.dtb", false},
                          Case{"20240501_1530_hudba.dtb", false}, Case{"filmy.dtb", false}}) {
        EXPECT_EQ(copy_names::isAutomaticCopyOf(c.name, "filmy.dtb"), c.isCopy) << c.name;
    }
}

TEST_F(SafetyCopiesTest, EverySaveLeavesOneCopyPerMinuteWithTheCovers) {
    copyCatalogueAutomatically(copies());
    const auto catalogue = work() / "filmy.dtb";
    addRecordWithCover(catalogue, "obal.jpg", "jpeg bytes");

    ASSERT_TRUE(save(catalogue));
    // The covers' folder carries the catalogue's name but no stamp, so later copies share it; the
    // listing at 15:31 still has just one.
    EXPECT_EQ(folderEntries(copies()), (std::vector<std::string>{"20240501_1530_filmy.dtb", "obaly_filmy.dtb"}));
    EXPECT_EQ(readFileBytes(copies() / "20240501_1530_filmy.dtb"), readFileBytes(catalogue));
    EXPECT_EQ(readFileBytes(copies() / "obaly_filmy.dtb" / "obal.jpg"), "jpeg bytes");

    // The same minute replaces its copy with the file as it is now.
    o.document.list.record(0).Nazev = "Jiný film";
    // 45 seconds into the same minute gives the same file name, so the entry count stays at 2
    // while the bytes follow the new save.
    clock.set(LocalTime{2024, 5, 1, 15, 30, 45, 0});
    ASSERT_TRUE(save(catalogue));
    EXPECT_EQ(folderEntries(copies()).size(), 2u);
    EXPECT_EQ(readFileBytes(copies() / "20240501_1530_filmy.dtb"), readFileBytes(catalogue));

    at(2024, 5, 1, 15, 31);
    ASSERT_TRUE(save(catalogue));
    EXPECT_EQ(folderEntries(copies()),
              (std::vector<std::string>{"20240501_1530_filmy.dtb", "20240501_1531_filmy.dtb", "obaly_filmy.dtb"}));
    // The first message is read only when the expectation fails, so not from an empty list.
    EXPECT_TRUE(platform.messages.empty()) << platform.messages.front().text;
    EXPECT_TRUE(o.setup.getFlag("PovolitZalohovaniMediaListu"));
}

TEST_F(SafetyCopiesTest, AMissingFolderTurnsCopyingOffButTheSaveStands) {
    // An empty text, an absolute path that does not exist and a relative path all count as
    // missing.
    for (const auto& folderText : {std::filesystem::path(), copies() / "nic", std::filesystem::path("relativni")}) {
        platform.messages.clear();
        copyCatalogueAutomatically(folderText);
        int told = 0;
        // Adds 1 for the catalogue and 0 for another file, so `told` ends at 1 only after exactly
        // one notice about the catalogue.
        o.backups.switchedOff = [&told](BackedUpFile file) { told += file == BackedUpFile::Catalogue; };
        // Marked as changed first, so that the check of `modified` below proves the save cleared
        // it.
        o.document.list.markChanged(true, true);

        ASSERT_TRUE(save(work() / "filmy.dtb")) << folderText;
        EXPECT_FALSE(o.document.list.modified);
        ASSERT_EQ(messageTexts(), std::vector<std::string>{kMissingCatalogueFolder}) << folderText;
        EXPECT_EQ(platform.messages[0].caption, "Chyba");
        EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
        EXPECT_FALSE(o.setup.getFlag("PovolitZalohovaniMediaListu"));
        EXPECT_EQ(told, 1);
        // The missing folder is reported, not created.
        EXPECT_FALSE(std::filesystem::exists(copies() / "nic"));
    }
}

TEST_F(SafetyCopiesTest, AFailedCopyIsToldTurnsCopyingOffAndLeavesNoPartialFile) {
    // One pass for each step at which writing can break. In the later ones a partial file may
    // already be there, and the folder still has to end up empty.
    for (const auto step : {FailingFileOps::Step::CreateNew, FailingFileOps::Step::Write, FailingFileOps::Step::Sync,
                            FailingFileOps::Step::Replace}) {
        platform.messages.clear();
        copyCatalogueAutomatically(copies());
        FailingFileOps failing(step);
        o.backups.fileOps = &failing;
        ASSERT_TRUE(save(work() / "filmy.dtb"));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find("se nezdařilo!"), std::string::npos);
        EXPECT_FALSE(o.setup.getFlag("PovolitZalohovaniMediaListu"));
        EXPECT_TRUE(folderEntries(copies()).empty());
        // backups holds only a pointer, so it is taken back before `failing` goes out of scope.
        o.backups.fileOps = nullptr;
    }
}

namespace {

// One way of setting up the copies' folder and whether copying into it must be refused. `make` is
// a plain function pointer, so the lambdas in the table cannot capture anything.
struct SharedCase {
    const char* name;
    // Makes the copies' folder inside the test's folder; nothing when the case cannot be set up.
    std::optional<fs::path> (*make)(const fs::path& in);
    bool refused;
};

fs::path folderWithMode(const fs::path& path, unsigned mode) {
    fs::create_directories(path);
    // Set separately because the process's umask limits the mode of a new folder: under 022 a
    // wanted 0777 would come out as 0755.
    fs::permissions(path, fs::perms(mode));
    return path;
}

const SharedCase kSharedCases[] = {
    {"StickyForAll", [](const fs::path& in) -> std::optional<fs::path> { return folderWithMode(in / "tmp", 01777); },
     true},
    {"GroupWritable", [](const fs::path& in) -> std::optional<fs::path> { return folderWithMode(in / "g", 0770); },
     true},
    {"OwnFolderInAnOpenOne",
     [](const fs::path& in) -> std::optional<fs::path> {
         // The inner folder is private, but whoever can write to the open one around it can rename
         // it and put another in its place. The folders above count too.
         folderWithMode(in / "open", 0777);
         return folderWithMode(in / "open" / "mine", 0700);
     },
     true},
    {"LinkToAStickyFolder",
     [](const fs::path& in) -> std::optional<fs::path> {
         // The folder the link leads to decides, not the link.
         fs::create_symlink(folderWithMode(in / "tmp", 01777), in / "link");
         return in / "link";
     },
     true},
    {"OwnedByAnotherUser",
     [](const fs::path& in) -> std::optional<fs::path> {
         // Mode 0755 gives others no right to write, so the refusal has to come from the owner
         // alone.
         const fs::path theirs = folderWithMode(in / "theirs", 0755);
         if (::geteuid() != 0 || ::chown(theirs.c_str(), 65534, 65534) != 0) return std::nullopt;
         return theirs;
     },
     true},
    {"OwnFolderInAStickyOne",
     [](const fs::path& in) -> std::optional<fs::path> {
         // The sticky bit lets only an entry's owner, the folder's owner or the administrator
         // rename or remove it, so a private folder inside stays in place and is accepted.
         folderWithMode(in / "tmp", 01777);
         return folderWithMode(in / "tmp" / "mine", 0700);
     },
     false},
};

}  // namespace

// Another user must not be able to plant a link the copy follows, nor read or swap copies.
TEST_F(SafetyCopiesTest, AFolderOthersCanWriteIntoIsRefused) {
    for (const SharedCase& c : kSharedCases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since several of them create the same name, "tmp".
        const TempFolder place;
        const std::optional<fs::path> shared = c.make(place.path());
        if (!shared) continue;  // chown needs the administrator
        platform.messages.clear();
        copyCatalogueAutomatically(*shared);
        ASSERT_TRUE(save(work() / "filmy.dtb"));
        // The setting stays on exactly for the accepted folder.
        EXPECT_EQ(o.setup.getFlag("PovolitZalohovaniMediaListu"), !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(platform.messages.empty());
            EXPECT_EQ(folderEntries(*shared), std::vector<std::string>{"20240501_1530_filmy.dtb"});
            continue;
        }
        EXPECT_TRUE(folderEntries(*shared).empty());
        ASSERT_EQ(messageTexts(),
                  std::vector<std::string>{"Do složky pro automatické zálohování databáze Orvanta Lumidex mohou "
                                           "zapisovat i jiní uživatelé počítače:\n" +
                                           shared->string() +
                                           "\nZálohy by tam mohl kdokoli číst nebo podvrhnout. Zvolte prosím "
                                           "složku, do které smíte zapisovat jen vy.\nAutomatické zálohování bude "
                                           "nyní vypnuto."});
        EXPECT_EQ(platform.messages[0].caption, "Chyba");
    }
}

TEST_F(SafetyCopiesTest, TheFolderKeepsOnlyTheNewestCopiesOfEachFile) {
    copyCatalogueAutomatically(copies());
    o.setup.setInt("PocetAutomatickychZaloh", 3, setupType::Int);
    // Its stamp is older than the others, yet it survives: the limit counts the copies of one file
    // name, and this one belongs to another catalogue. The note has no stamp and is left alone as
    // well.
    writeFileBytes(copies() / "20200101_0000_hudba.dtb", "another catalogue");
    writeFileBytes(copies() / "poznamka.txt", "mine");
    // Five saves at 15:00 to 15:04 with a limit of 3 leave the copies of 15:02, 15:03 and 15:04.
    for (int minute = 0; minute < 5; ++minute) {
        at(2024, 5, 1, 15, minute);
        ASSERT_TRUE(save(work() / "filmy.dtb"));
    }
    EXPECT_EQ(folderEntries(copies()),
              (std::vector<std::string>{"20200101_0000_hudba.dtb", "20240501_1502_filmy.dtb", "20240501_1503_filmy.dtb",
                                        "20240501_1504_filmy.dtb", "poznamka.txt"}));

    // The default keeps thirty; below one keeps every copy.
    o.setup.setInt("PocetAutomatickychZaloh", 0, setupType::Int);
    at(2024, 5, 2, 8, 0);
    ASSERT_TRUE(save(work() / "filmy.dtb"));
    // The five entries from before and the new copy. Under the old limit of 3 the copy of 15:02
    // would have gone, leaving five.
    EXPECT_EQ(folderEntries(copies()).size(), 6u);
    EXPECT_EQ(backupSetting::copiesKept(TNSetup()), 30);
}

TEST_F(SafetyCopiesTest, ContactsAreCopiedAfterTheirSaveToo) {
    o.setup.setInt("PovolitZalohovaniKontaktu", 1, setupType::Flag);
    o.setup.setText("SlozkaZalohovaniKontaktu", text(copies()), setupType::Text);
    // Built once and used for both saves. The folder setting changes in between, and the second
    // save has to notice it.
    ContactsFileContext context = startup::contactsContext(o);
    ASSERT_TRUE(saveContacts(o.contacts, text(work() / "adresar.dat"), true, context));
    EXPECT_EQ(folderEntries(copies()), std::vector<std::string>{"20240501_1530_adresar.dat"});
    EXPECT_EQ(readFileBytes(copies() / "20240501_1530_adresar.dat"), readFileBytes(work() / "adresar.dat"));

    // An empty folder setting counts as missing, as it does for the catalogue, but the message
    // names the contacts and only their setting is checked.
    o.setup.setText("SlozkaZalohovaniKontaktu", TNString(), setupType::Text);
    ASSERT_TRUE(saveContacts(o.contacts, text(work() / "adresar.dat"), true, context));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Složka pro automatické zálohování kontaktů neexistuje!\nAutomatické zálohování bude nyní vypnuto.");
    EXPECT_FALSE(o.setup.getFlag("PovolitZalohovaniKontaktu"));
}
