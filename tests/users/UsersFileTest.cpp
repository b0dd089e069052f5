/*
 * Tests the binary file that holds the user accounts: reading versions 1 and 2, writing version 2,
 * and refusing damaged input. Bytes go through read() and written() in memory, and a temporary
 * folder is used where load() or save() matters. Reading version 1 turns plain passwords into
 * verifiers and protects the remembered ones, so what is written later differs from what was read.
 * Fake verifiers and protectors make the stored forms predictable and let tests provoke failures.
 * A refused file must leave an empty list that still counts as loaded.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "core/Cp1250.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"
#include "users/TNUzivatele.h"
#include "users/UsersTestSupport.h"

namespace {

class UsersFileTest : public testing::Test {
protected:
    // The reader sees exactly the given bytes, so a shortened span behaves like a file that was
    // cut off.
    bool read(TNUzivatele& into, std::span<const uint8_t> bytes) {
        MemoryInput in(bytes);
        return into.readFrom(in);
    }
    std::vector<uint8_t> written(const TNUzivatele& from) {
        MemoryOutput out;
        FieldWriter w(out);
        EXPECT_TRUE(from.writeTo(w));
        return out.bytes();
    }

    // The verifier and the protector come before `users`, which is built from them and goes on
    // using them: a later change to protector.failProtect affects how it behaves. They must
    // outlive it, and members are destroyed in reverse order.
    FakePasswordVerifier verifier;
    FakeSecretProtector protector;
    TNUzivatele users{verifier, protector};
};

// A version-2 file as this program writes it: verifiers, protected remembered passwords.
std::vector<uint8_t> version2File() {
    TNUzivatel eva = account("eva", "$7:tajne", true, "ENC:74616a6e65");
    eva.displayName = cz("Eva Nováková");
    eva.reminder = cz("jméno kočky");
    eva.autoLogin = false;
    return usersFileBytes(2, 1, {account("admin"), eva, account("petr", "$8:heslo123")}, 123456);
}

TEST_F(UsersFileTest, Version2FileIsWrittenBackByteForByte) {
    const auto file = fixtureBytes("users/v2.dat");
    ASSERT_TRUE(read(users, file));
    EXPECT_EQ(users.count(), 3);
    EXPECT_EQ(users.active(), 1);
    EXPECT_EQ(users.installationId(), 123456);
    EXPECT_EQ(users.at(1).displayName, cz("Eva Nováková"));
    EXPECT_EQ(users.rememberedPassword(1), TNString("tajne"));
    // Equality of all bytes means that reading keeps the stored verifiers and protected texts as
    // they are and does not make new ones.
    EXPECT_EQ(written(users), file);
}

TEST_F(UsersFileTest, SavedFileReadsBackTheSame) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    ASSERT_EQ(users.add("Petr", cz("Petr Dvořák"), "heslo1", cz("pes"), true, false), 0);
    users.setActive(0);
    users.setInstallationId(42);
    ASSERT_TRUE(users.save(folder / TNUzivatele::fileName()));

    // A second object, so the values compared below can only come from the file.
    TNUzivatele again(verifier, protector);
    ASSERT_TRUE(again.load(folder / TNUzivatele::fileName()));
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.at(0), users.at(0));
    EXPECT_EQ(again.active(), 0);
    EXPECT_EQ(again.installationId(), 42);
    EXPECT_TRUE(again.checkPassword(0, "heslo1"));
    EXPECT_EQ(again.rememberedPassword(0), TNString("heslo1"));
}

TEST_F(UsersFileTest, BytesAfterTheInstallationIdAreIgnoredAndNotWritten) {
    const auto file = version2File();
    auto longer = file;
    longer.insert(longer.end(), {1, 2, 3});
    ASSERT_TRUE(read(users, longer));
    // The result equals the file without its three extra bytes, so the writer adds nothing after
    // the installation id.
    EXPECT_EQ(written(users), file);
}

TEST_F(UsersFileTest, Version1PlainPasswordsBecomeVerifiersAndAreWrittenAsVersion2) {
    // petr with "tajne1" remembered, eva with "heslo"; the first one active.
    const auto file = fixtureBytes("users/v1.dat");
    ASSERT_TRUE(read(users, file));

    // Conversion happens while reading; nothing has been saved at this point.
    for (int32_t i = 0; i < users.count(); ++i) EXPECT_TRUE(verifier.isVerifier(users.at(i).password)) << i;
    EXPECT_TRUE(users.checkPassword(0, "tajne1"));
    EXPECT_FALSE(users.checkPassword(0, "tajne2"));
    EXPECT_TRUE(users.checkPassword(1, "heslo"));
    // Remembering was on for petr only; his password is now held protected.
    EXPECT_TRUE(protector.isProtected(users.at(0).rememberedPassword));
    EXPECT_EQ(users.rememberedPassword(0), TNString("tajne1"));
    EXPECT_TRUE(users.rememberedPassword(1).empty());

    const auto rewritten = written(users);
    TNUzivatele again(verifier, protector);
    ASSERT_TRUE(read(again, rewritten));
    // The magic is a 2-byte length followed by 14 bytes, so the low byte of the version is at
    // index 16.
    EXPECT_EQ(rewritten[2 + 14], 2);  // version after the magic
    EXPECT_TRUE(again.checkPassword(0, "tajne1"));
    EXPECT_EQ(again.rememberedPassword(0), TNString("tajne1"));
}

TEST_F(UsersFileTest, PlainPasswordIsNeverWrittenWhenNoVerifierCanBeMade) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    const auto path = folder / TNUzivatele::fileName();
    const auto file = usersFileBytes(1, 0, {account("petr", "tajne1")}, -1);
    writeFileBytes(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));

    // Stands for a verifier that cannot produce anything, so the version-1 password has nothing to
    // be converted into.
    BrokenPasswordVerifier broken;
    TNUzivatele withoutVerifiers(broken, protector);
    ASSERT_TRUE(withoutVerifiers.load(path));
    // The account keeps its password for this run...
    EXPECT_TRUE(withoutVerifiers.checkPassword(0, "tajne1"));
    // A failed conversion must not replace the password with an empty text, which would let an
    // empty password in.
    EXPECT_FALSE(withoutVerifiers.checkPassword(0, ""));
    // ...but neither the save nor the writer puts it in a version-2 file, and the old file stays.
    EXPECT_FALSE(withoutVerifiers.save(path));
    MemoryOutput out;
    FieldWriter w(out);
    EXPECT_FALSE(withoutVerifiers.writeTo(w));
    EXPECT_EQ(readFileBytes(path), std::string(file.begin(), file.end()));
}

TEST_F(UsersFileTest, RememberedPasswordThatCannotBeProtectedIsWrittenEmpty) {
    // Set before reading, because reading version 1 is when the remembered password would be
    // protected.
    protector.failProtect = true;
    ASSERT_TRUE(read(users, usersFileBytes(1, 0, {account("petr", "tajne1", true)}, -1)));
    EXPECT_EQ(users.rememberedPassword(0), TNString("tajne1"));  // usable for this run

    TNUzivatele again(verifier, protector);
    // Here the write succeeds, unlike with a missing verifier: losing a remembered password only
    // means typing it again, while losing the login password would change who can get in.
    ASSERT_TRUE(read(again, written(users)));
    EXPECT_TRUE(again.at(0).rememberedPassword.empty());
    EXPECT_TRUE(again.checkPassword(0, "tajne1"));
}

TEST_F(UsersFileTest, ActiveIndexThatNamesNoAccountBecomesNone) {
    // Two accounts make 0 and 1 the valid indexes, so 2 is the first one past the end. Whichever
    // bad value is stored, it is read as -1 and the file itself is accepted.
    for (const int32_t stored : {-1, 2, 5, -7}) {
        ASSERT_TRUE(read(users, usersFileBytes(2, stored, {account("admin"), account("petr")}, -1)));
        EXPECT_EQ(users.active(), -1) << stored;
    }
}

TEST_F(UsersFileTest, EveryCutShortFileLeavesAnEmptyList) {
    for (const auto& file : {version2File(), usersFileBytes(1, 0, {account("petr", "tajne1", true)}, 9)}) {
        // Cuts the file at each length from 0 to one byte short. The full read after the loop
        // shows that the same object recovers, and it leaves accounts behind, so the next file's
        // first cut also proves that a failed read clears older data.
        for (size_t length = 0; length < file.size(); ++length) {
            EXPECT_FALSE(read(users, std::span(file).first(length))) << length;
            EXPECT_EQ(users.count(), 0) << length;
            EXPECT_EQ(users.active(), -1);
            EXPECT_EQ(users.installationId(), TNUzivatele::kNoInstallationId);
            EXPECT_TRUE(users.loaded());
        }
        EXPECT_TRUE(read(users, file));
    }
}

struct ForeignCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Builds a valid file with one account and then overwrites only the account count. The count
// follows the 2-byte magic length, the 14-byte magic, the 2-byte version and 4 more bytes, so it
// starts at 22. It is stored low byte first: 258 becomes 2, 1, 0, 0.
std::vector<uint8_t> withCount(uint32_t count) {
    auto file = usersFileBytes(2, 0, {account("admin")}, -1);
    const size_t at = 2 + 14 + 2 + 4;
    for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(count >> (8 * i));
    return file;
}

// Changes only the version, at bytes 16 and 17 with the low byte first, so a refusal can have no
// other cause.
std::vector<uint8_t> withVersion(uint16_t version) {
    auto file = usersFileBytes(2, 0, {account("admin")}, -1);
    file[16] = static_cast<uint8_t>(version);
    file[17] = static_cast<uint8_t>(version >> 8);
    return file;
}

TEST_F(UsersFileTest, ForeignAndHostileFilesAreRefusedWithoutAllocating) {
    auto otherMagic = usersFileBytes(2, 0, {account("admin")}, -1);
    // Index 2 is the first character of the magic, after its 2-byte length.
    otherMagic[2] = 'X';
    // The count is within the capacity, but the file has bytes for one account only. The reader
    // has to compare the count with what is left before it reserves space for the accounts.
    std::vector<uint8_t> manyAccountsFewBytes = withCount(TNUzivatele::kMaxAccounts);
    const std::vector<ForeignCase> cases = {
        {"other magic", otherMagic},
        {"version 0", withVersion(0)},
        {"version 3", withVersion(3)},
        {"count beyond every limit", withCount(0xFFFFFFFFu)},
        {"count beyond the capacity", withCount(TNUzivatele::kMaxAccounts + 1)},
        {"count the rest cannot hold", manyAccountsFewBytes},
        {"magic length beyond the file", {0xFF, 0xFF, 'Q', 'v'}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(read(users, c.bytes)) << c.name;
        EXPECT_EQ(users.count(), 0) << c.name;
    }
}

TEST_F(UsersFileTest, MissingFileLeavesAnEmptyLoadedList) {
    TempFolder folder;
    ASSERT_TRUE(folder.ok());
    // Fills the list first, so the failed load has something to clear.
    ASSERT_TRUE(read(users, version2File()));
    EXPECT_FALSE(users.load(folder / "none.dat"));
    EXPECT_TRUE(users.loaded());
    EXPECT_EQ(users.count(), 0);
    EXPECT_EQ(users.installationId(), TNUzivatele::kNoInstallationId);
}

}  // namespace
