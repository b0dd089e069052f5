/*
 * Checks protection of secrets with a key kept in a file: what is protected must come back
 * unchanged, and anything damaged, foreign or made with another key must give nothing. A stored
 * value is a marker followed by base64 of the nonce, the ciphertext and the tag, so several tests
 * take it apart and build a changed one. The first protect creates the key file, while unprotect
 * works only with a key that is already there. Every test has its own temporary folder, so the
 * files left in it can be counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Cp1250.h"
#include "support/CaseName.h"
#include "support/TempFolder.h"
#include "users/AesGcmSecretProtector.h"
#include "users/Base64.h"

namespace {

namespace fs = std::filesystem;

// Keeps only the permission bits, without the file type. If stat fails, the expectation reports it
// and the zeroed struct gives 0.
unsigned modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 0777;
}

class AesGcmSecretProtectorTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.ok()); }

    // ASSERT macros work only in functions that return void, so a failure is recorded here and an
    // empty value lets the test go on.
    TNString protectedValue(const TNString& plain) {
        const auto stored = protector.protect(plain);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(TNString());
    }

    TempFolder folder;
    // Built from folder and used by protector, so it must stand between them. Making a protector
    // creates no file yet.
    fs::path keyFile = folder / "lmdx1.key";
    AesGcmSecretProtector protector{keyFile};
};

struct PlainCase {
    std::string name;
    TNString plain;
};

class ProtectorRoundTripTest : public AesGcmSecretProtectorTest, public testing::WithParamInterface<PlainCase> {};

TEST_P(ProtectorRoundTripTest, GivesBackTheSameBytes) {
    const TNString& plain = GetParam().plain;
    const TNString stored = protectedValue(plain);
    EXPECT_TRUE(protector.isProtected(stored));
    EXPECT_TRUE(stored.view().starts_with(AesGcmSecretProtector::kMarker));
    // Every text contains the empty one, so the check that the secret is not readable makes sense
    // only for a secret with content.
    if (!plain.empty()) {
        EXPECT_FALSE(stored.contains(plain.view()));
    }
    const auto back = protector.unprotect(stored);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
}

// The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
// never end.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// The case everyByte starts with a zero byte. It is passed as a std::string, which carries its
// length, so the zero does not end the text.
INSTANTIATE_TEST_SUITE_P(Secrets, ProtectorRoundTripTest,
                         testing::Values(PlainCase{"password", "Heslo123"}, PlainCase{"empty", ""},
                                         PlainCase{"czech", cz("Příliš žluťoučký kůň úpěl ďábelské ódy")},
                                         PlainCase{"everyByte", TNString(allBytes())},
                                         PlainCase{"longest", TNString(std::string(35, 'Z'))}),
                         CaseName());

TEST_F(AesGcmSecretProtectorTest, TwoProtectionsOfOneSecretDiffer) {
    const TNString first = protectedValue("Heslo123");
    const TNString second = protectedValue("Heslo123");
    // GCM must not use one nonce twice with the same key. Equal stored values would mean a
    // repeated nonce and would also show that two secrets are the same.
    EXPECT_NE(first, second);
    EXPECT_EQ(protector.unprotect(first), TNString("Heslo123"));
    EXPECT_EQ(protector.unprotect(second), TNString("Heslo123"));
}

TEST_F(AesGcmSecretProtectorTest, KeyFileIsCreatedPrivateOnFirstProtection) {
    EXPECT_FALSE(fs::exists(keyFile));
    protectedValue("Heslo123");
    ASSERT_TRUE(fs::exists(keyFile));
    // Only the owner may read or write the file, since whoever has the key can open the stored
    // values.
    EXPECT_EQ(modeOf(keyFile), 0600u);
    EXPECT_EQ(fs::file_size(keyFile), 32u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"lmdx1.key"});  // no temporary file left behind
}

TEST_F(AesGcmSecretProtectorTest, ReadingCreatesNoKey) {
    // A value with the marker is read while there is no key file. Making a key at this point would
    // be useless, as a fresh key cannot open an older value.
    EXPECT_FALSE(protector
                     .unprotect(TNString(std::string(AesGcmSecretProtector::kMarker) +
                                         "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"))
                     .has_value());
    EXPECT_FALSE(fs::exists(keyFile));
}

TEST_F(AesGcmSecretProtectorTest, OpenKeyFileIsMadePrivateAndStillServes) {
    const TNString stored = protectedValue("Heslo123");
    // Opens the file to 0644, as a copy or a restored backup might. The next use narrows it to
    // 0600 again and does not reject the key.
    fs::permissions(keyFile,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(protector.unprotect(stored), TNString("Heslo123"));
    EXPECT_EQ(modeOf(keyFile), 0600u);
}

TEST_F(AesGcmSecretProtectorTest, DamagedKeyFileIsNeitherUsedNorReplaced) {
    // A key of the wrong length stops protection. Writing a new one over it would end any chance
    // of restoring the old key and the values made with it.
    writeFileBytes(keyFile, "too short");
    EXPECT_FALSE(protector.protect("Heslo123").has_value());
    EXPECT_EQ(readFileBytes(keyFile), "too short");
}

TEST_F(AesGcmSecretProtectorTest, NoProtectionWithoutTheFolder) {
    // The protector creates the key file but not the folder it belongs in, so a missing folder
    // means failure.
    AesGcmSecretProtector elsewhere(folder / "missing" / "lmdx1.key");
    EXPECT_FALSE(elsewhere.protect("Heslo123").has_value());
}

TEST_F(AesGcmSecretProtectorTest, LostKeyFileMakesOldValuesUnreadable) {
    const TNString stored = protectedValue("Heslo123");
    fs::remove(keyFile);
    // The same protector made the key a moment ago, yet it refuses, so it does not carry on with a
    // key remembered from before the file was lost.
    EXPECT_FALSE(protector.unprotect(stored).has_value());
    EXPECT_FALSE(fs::exists(keyFile));
    protectedValue("Heslo123");  // a new key now
    // The file exists again but holds a different key, and the tag of the old value does not match
    // it.
    EXPECT_FALSE(protector.unprotect(stored).has_value());
}

TEST_F(AesGcmSecretProtectorTest, AnotherKeyFileCannotReadTheValue) {
    const TNString stored = protectedValue("Heslo123");
    AesGcmSecretProtector other(folder / "other.key");
    // The other protector needs a key of its own first; otherwise the refusal below would show
    // only that its file is missing.
    ASSERT_TRUE(other.protect("Jine").has_value());
    EXPECT_FALSE(other.unprotect(stored).has_value());
}

TEST_F(AesGcmSecretProtectorTest, ProtectorsOverOneKeyFileReadEachOther) {
    AesGcmSecretProtector second(keyFile);
    // The first protector creates the key here, so the second has to pick up the existing file.
    // The values are then read crosswise.
    const TNString fromFirst = protectedValue("Heslo123");
    const auto fromSecond = second.protect(cz("Čtvrtek"));
    ASSERT_TRUE(fromSecond.has_value());
    EXPECT_EQ(second.unprotect(fromFirst), TNString("Heslo123"));
    EXPECT_EQ(protector.unprotect(*fromSecond), cz("Čtvrtek"));
}

// Protectors (as in two running programs) that create the key at the same moment must
// end with one key, or a value protected by the loser would be lost.
TEST_F(AesGcmSecretProtectorTest, ProtectorsRacingToCreateTheKeyAgreeOnOne) {
    // A race shows itself only by chance, so it is repeated, each round with a new file name so
    // that the key is missing again.
    constexpr int kRounds = 20;
    constexpr int kRacers = 4;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path raceKey = folder / ("race" + std::to_string(round) + ".key");
        // All slots exist before the threads start. Each thread writes only its own slot and the
        // vector never grows, so no lock is needed.
        std::vector<std::optional<TNString>> stored(kRacers);
        {
            // The jthreads join when this block ends, which makes every slot complete before it is
            // read below.
            std::vector<std::jthread> racers;
            for (int i = 0; i < kRacers; ++i)
                racers.emplace_back([&, i] { stored[i] = AesGcmSecretProtector(raceKey).protect("Heslo123"); });
        }
        // Made after the race, so it uses the key that finally lies in the file. A value from a
        // racer that kept a different key would fail to open.
        AesGcmSecretProtector reader(raceKey);
        for (const auto& value : stored) {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(reader.unprotect(*value), TNString("Heslo123")) << "round " << round;
        }
    }
    EXPECT_EQ(folder.entries().size(), static_cast<size_t>(kRounds));  // no temporary files left behind
}

TEST_F(AesGcmSecretProtectorTest, EveryAlteredBitIsRefused) {
    const TNString stored = protectedValue("Heslo123");
    // The change is made in the decoded bytes, so each altered value is still correct base64 and
    // is refused for its content.
    const auto sealed = base64::decode(stored.view().substr(AesGcmSecretProtector::kMarker.size()));
    ASSERT_TRUE(sealed.has_value());
    // Nonce, ciphertext and tag alike.
    for (size_t i = 0; i < sealed->size() * 8; ++i) {
        // A fresh copy each time keeps exactly one bit different from the genuine value.
        auto altered = *sealed;
        // Bit i lies in byte i / 8 at position i % 8: for i = 13 that is byte 1 with the mask 1 <<
        // 5, or 32.
        altered[i / 8] = static_cast<uint8_t>(altered[i / 8] ^ (1u << (i % 8)));
        const TNString tampered(std::string(AesGcmSecretProtector::kMarker) + base64::encode(altered));
        EXPECT_FALSE(protector.unprotect(tampered).has_value()) << "bit " << i;
    }
}

struct ForeignCase {
    std::string name;
    // The stored text, made from the base64 part of a genuine protected value.
    std::function<std::string(const std::string& payload)> stored;
};

class ProtectorForeignValueTest : public AesGcmSecretProtectorTest, public testing::WithParamInterface<ForeignCase> {};

TEST_P(ProtectorForeignValueTest, GivesNothing) {
    const TNString genuine = protectedValue("Heslo123");
    const std::string payload(genuine.view().substr(AesGcmSecretProtector::kMarker.size()));
    EXPECT_FALSE(protector.unprotect(TNString(GetParam().stored(payload))).has_value());
}

// Wraps a constant text as a case that ignores the genuine payload. The text is captured by copy,
// because the function runs long after this call has returned.
ForeignCase fixed(std::string name, std::string stored) {
    return {std::move(name), [stored](const std::string&) { return stored; }};
}

// Cases with a fixed text need no key, while the others start from a genuine value and spoil one
// thing. Truncated and lengthened change the payload by four characters, a whole base64 group, so
// the length still divides by four and counting characters alone would not catch them.
INSTANTIATE_TEST_SUITE_P(
    Values, ProtectorForeignValueTest,
    testing::Values(fixed("empty", ""), fixed("plainPassword", "Heslo123"), fixed("markerOnly", "$aesgcm1$"),
                    fixed("badBase64", "$aesgcm1$!!!!"),
                    fixed("shorterThanNonceAndTag", "$aesgcm1$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
                    fixed("zeroes", "$aesgcm1$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
                    ForeignCase{"otherMarker", [](const std::string& p) { return "$aesgcm2$" + p; }},
                    ForeignCase{"markerInCapitals", [](const std::string& p) { return "$AESGCM1$" + p; }},
                    ForeignCase{"truncated",
                                [](const std::string& p) { return "$aesgcm1$" + p.substr(0, p.size() - 4); }},
                    ForeignCase{"lengthened", [](const std::string& p) { return "$aesgcm1$" + p + "AAAA"; }},
                    ForeignCase{"twice", [](const std::string& p) { return "$aesgcm1$" + p + p; }}),
    CaseName());

}  // namespace
