/*
 * Follows the address book to disk and back, in a folder of the test's own. Opening and saving go
 * through the fixture's helpers, whose optional second argument tells whether the path becomes the
 * current contacts file. After each call the tests look at the same few things: the stored path,
 * the modified flag, the messages shown and the bytes on disk. Together these decide whether a
 * later save could overwrite the wrong file or lose contacts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContactsFileBytes.h"
#include "ContactsFixture.h"
#include "contacts/ContactsCommands.h"
#include "core/ByteStream.h"
#include "support/FailingFileOps.h"

namespace {

using ContactsStorage = ContactsFixture;

// Built afresh on each call, so the same bytes serve both to write a file and to prove later that
// it was not touched.
std::string threeContactBytes() {
    FileContents contents;
    contents.contacts = threeContacts();
    return buildFile(contents).bytes;
}

TEST_F(ContactsStorage, OpeningTheCurrentFileMakesItSouborKontakty) {
    writeFileBytes(fileOf("a.dat"), threeContactBytes());
    ASSERT_TRUE(open("a.dat"));
    EXPECT_EQ(fileSetting(), pathOf("a.dat"));
    EXPECT_FALSE(contacts.modified);
    EXPECT_TRUE(contacts.viewStale);
    EXPECT_TRUE(setup.getFlag(contactsSetting::kFirstOpened));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ContactsStorage, ARestoredCopyMustBeSavedUnderANewName) {
    writeFileBytes(fileOf("copy.dat"), threeContactBytes());
    // A current file is set beforehand, so the empty setting below shows that opening the copy
    // cleared it. With modified also set, the restored contacts count as not yet saved anywhere.
    setFileSetting(pathOf("current.dat"));
    ASSERT_TRUE(open("copy.dat", false));
    EXPECT_EQ(contacts.count(), 3);
    EXPECT_TRUE(fileSetting().empty());
    EXPECT_TRUE(contacts.modified);
    EXPECT_TRUE(setup.getFlag(contactsSetting::kFirstOpened));
}

TEST_F(ContactsStorage, AMissingFileGivesANewAddressBookSavedUnderItsName) {
    // Only an address book that was opened before is reported as missing; on a first start the new
    // one appears without a message. The flag itself stays as it was in both rounds.
    for (const bool firstOpened : {false, true}) {
        platform.messages.clear();
        setFirstOpened(firstOpened);
        // This contact must be gone after the open, which replaces the contents even though it
        // answers false.
        contacts.add("Dřívější");
        EXPECT_FALSE(open("missing.dat"));
        expectNewAddressBook();
        EXPECT_TRUE(contacts.modified);
        EXPECT_EQ(fileSetting(), pathOf("missing.dat"));
        EXPECT_EQ(platform.messages.size(), firstOpened ? 1u : 0u);
        EXPECT_EQ(setup.getFlag(contactsSetting::kFirstOpened), firstOpened);
    }
}

TEST_F(ContactsStorage, PathsTooShortOrRelativeCountAsMissing) {
    setFirstOpened(true);
    // Respectively empty, a bare drive root and a name without a folder. Opening them gives a
    // message and a book marked as modified; saving to them is refused.
    for (const char* path : {"", "a:\\", "kontakty.dat"}) {
        platform.messages.clear();
        EXPECT_FALSE(openContacts(contacts, path, true, context)) << path;
        EXPECT_TRUE(contacts.modified);
        EXPECT_EQ(platform.messages.size(), 1u);
        EXPECT_FALSE(saveContacts(contacts, path, true, context)) << path;
    }
}

TEST_F(ContactsStorage, AnUnusableExistingFileIsNeverOverwrittenByTheNewAddressBook) {
    writeFileBytes(fileOf("good.dat"), threeContactBytes());
    writeFileBytes(fileOf("foreign.dat"), "QvtzMediaList and so on");
    setFileSetting(pathOf("good.dat"));
    EXPECT_FALSE(open("foreign.dat"));
    // Keeping either path here would let the next save replace a file that still holds data. An
    // empty setting forces the question about where to save.
    EXPECT_TRUE(fileSetting().empty());

    // Closing asks where to save instead of writing over either file.
    platform.answers = {Platform::kNo};
    EXPECT_TRUE(contactsAllowClose(contacts, context));
    EXPECT_EQ(readFileBytes(fileOf("good.dat")), threeContactBytes());
    EXPECT_EQ(readFileBytes(fileOf("foreign.dat")), "QvtzMediaList and so on");
}

// Unlike a missing or foreign file, one that exists but cannot be read leaves the contacts, the
// setting and the messages alone, since its contents may still be good.
TEST_F(ContactsStorage, AFileThatCannotBeReadChangesNothing) {
    writeFileBytes(fileOf("locked.dat"), threeContactBytes());
    std::filesystem::create_directory(fileOf("folder.dat"));
    ::chmod(fileOf("locked.dat").c_str(), 0);
    // Permissions do not stop root, so under root the locked file would open normally; the loop
    // then skips it and tests just the folder.
    const bool lockedReadable = ::access(fileOf("locked.dat").c_str(), R_OK) == 0;  // root reads anyway
    setFirstOpened(true);
    setFileSetting(pathOf("current.dat"));
    contacts.add("Zůstane");

    for (const char* name : {"locked.dat", "folder.dat"}) {
        if (lockedReadable && std::string(name) == "locked.dat") continue;
        EXPECT_FALSE(open(name)) << name;
        ASSERT_EQ(contacts.count(), 1) << name;
        // Still false because add() alone does not set the flag; tests that need a changed book
        // call markChanged() themselves.
        EXPECT_FALSE(contacts.modified);
        EXPECT_EQ(fileSetting(), pathOf("current.dat"));
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(ContactsStorage, SavingAsTheCurrentFileClearsModified) {
    contacts.add("Nový");
    contacts.markChanged();
    // Saving a copy writes the same bytes as a normal save but leaves the book modified and the
    // setting empty, so the current file is still due to be saved.
    ASSERT_TRUE(save("copy.dat", false));
    EXPECT_TRUE(contacts.modified);
    EXPECT_TRUE(fileSetting().empty());

    ASSERT_TRUE(save("current.dat"));
    EXPECT_FALSE(contacts.modified);
    EXPECT_EQ(fileSetting(), pathOf("current.dat"));
    EXPECT_EQ(readFileBytes(fileOf("copy.dat")), readFileBytes(fileOf("current.dat")));
}

class FailedSave : public ContactsFixture, public testing::WithParamInterface<FailingFileOps::Step> {};

TEST_P(FailedSave, KeepsTheOldFileAndReportsFailure) {
    writeFileBytes(fileOf("kontakty.dat"), threeContactBytes());
    // The setting names another file and the automatic copy is switched on, so that a failed save
    // which went on to either step would be noticed.
    setFileSetting(pathOf("jinde.dat"));
    contacts.add("Nový");
    contacts.markChanged();
    bool copied = false;
    setup.setInt(contactsSetting::kAutomaticCopy, 1, setupType::Flag);
    context.automaticCopy = [&](const TNString&) { copied = true; };
    FailingFileOps ops(GetParam());
    context.fileOps = &ops;

    EXPECT_FALSE(save("kontakty.dat"));
    EXPECT_EQ(readFileBytes(fileOf("kontakty.dat")), threeContactBytes());
    // The old file must be the folder's only entry: a temporary file left behind by the failed
    // step would show up here.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"kontakty.dat"}));
    EXPECT_TRUE(contacts.modified);
    EXPECT_EQ(fileSetting(), pathOf("jinde.dat"));
    EXPECT_FALSE(copied);
}

INSTANTIATE_TEST_SUITE_P(, FailedSave,
                         testing::Values(FailingFileOps::Step::CreateNew, FailingFileOps::Step::Write,
                                         FailingFileOps::Step::Sync, FailingFileOps::Step::Replace));

TEST_F(ContactsStorage, SavingIntoAMissingFolderFails) {
    EXPECT_FALSE(save("nothing-here/kontakty.dat"));
    EXPECT_FALSE(std::filesystem::exists(fileOf("nothing-here")));
}

TEST_F(ContactsStorage, TheAutomaticCopyFollowsEverySaveWhileItIsOn) {
    std::vector<TNString> copied;
    context.automaticCopy = [&](const TNString& path) { copied.push_back(path); };
    ASSERT_TRUE(save("a.dat"));
    EXPECT_TRUE(copied.empty());

    // Until the flag is set, the callback is not called even though it is present. Once it is on,
    // a one-off copy such as c.dat is followed by it too.
    setup.setInt(contactsSetting::kAutomaticCopy, 1, setupType::Flag);
    ASSERT_TRUE(save("b.dat"));
    ASSERT_TRUE(save("c.dat", false));
    EXPECT_EQ(copied, (std::vector<TNString>{pathOf("b.dat"), pathOf("c.dat")}));
}

TEST_F(ContactsStorage, PortableModeKeepsTheCurrentFileInTheDataFolder) {
    std::filesystem::create_directory(fileOf("data"));
    context.portableDataFolder = pathOf("data");
    contacts.add("Přenosný");

    // Only the file name of the requested path is used; the folder is replaced by the data folder.
    // That is why the save works although "elsewhere" was never created.
    ASSERT_TRUE(save("elsewhere/kontakty.dat"));
    EXPECT_TRUE(std::filesystem::exists(fileOf("data/kontakty.dat")));
    EXPECT_EQ(fileSetting(), pathOf("data/kontakty.dat"));

    ASSERT_TRUE(save("copy.dat", false));  // a one-off copy goes where it was asked to
    EXPECT_TRUE(std::filesystem::exists(fileOf("copy.dat")));

    contacts.reset();
    // Opening is redirected in the same way: "old-place" does not exist, yet the contact saved
    // above comes back from the data folder.
    ASSERT_TRUE(open("old-place/kontakty.dat"));
    EXPECT_EQ(contacts.count(), 1);
    EXPECT_EQ(fileSetting(), pathOf("data/kontakty.dat"));
}

}  // namespace
