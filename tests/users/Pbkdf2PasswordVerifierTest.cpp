/*
 * Checks how passwords are verified against stored texts, how new verifiers are made and how
 * damaged ones are refused. A stored text is either a verifier, recognised by its leading marker,
 * or the plain password itself, and matches() has to handle both. Known verifiers computed
 * elsewhere pin down the format, so a mistake shared by make() and matches() would still show. The
 * remaining tests let the class read back what it made and probe the limits on the iteration
 * count.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1250.h"
#include "support/CaseName.h"
#include "users/Pbkdf2PasswordVerifier.h"

namespace {

// The lowest count a stored verifier may carry keeps these tests quick.
constexpr uint32_t kTestIterations = Pbkdf2PasswordVerifier::kMinIterations;

// Verifiers made outside this program (Python's hashlib.pbkdf2_hmac) with the salt 00 01 .. 0f.
const std::string kSalt = "AAECAwQFBgcICQoLDA0ODw==";
// The fields are the algorithm, the iteration count, the salt and the hash, each opened by "$",
// with salt and hash in Base64. With a 16-byte salt the text is 15 + 6 + 1 + 24 + 1 + 44 = 91
// characters. kSalt has to be defined above, since these strings are initialised in the order they
// are written.
const std::string kHeslo123 = "$pbkdf2-sha256$100000$" + kSalt + "$sQbhPGx/lyv8nb9RldPh1Qb13bvYJxaTl95deTwDTvQ=";
const std::string kEmptyPassword = "$pbkdf2-sha256$100000$" + kSalt + "$KG7Q4OxHzJU9xwnahrB0hJ4cEgLMpKzWY98YYFFJNK4=";
// Shows that 16 bytes is not the only accepted salt length: a longer salt still has to verify.
const std::string kTwentyByteSalt =
    "$pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0ODxAREhM=$mO6vLU7ZtUg7KE2VUv5X/aRa8rVDU3rXqJwq71zzfqM=";

// `stored` may hold a verifier or a plain password; the test body treats both alike and leaves the
// distinction to matches().
struct MatchCase {
    std::string name;
    TNString password;
    TNString stored;
    bool matches;
};

class VerifierMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(VerifierMatchTest, AcceptsOnlyThePassword) {
    const auto& c = GetParam();
    EXPECT_EQ(Pbkdf2PasswordVerifier(kTestIterations).matches(c.password, c.stored), c.matches);
}

// Near misses differ in one letter's case or by one character at the end, so a comparison that
// stopped at the shorter text would fail. An empty password is an ordinary value: it matches an
// empty plain text and the verifier made from it, and nothing else here. In the last case the
// verifier's own text is typed as the password; it must not match, or whoever reads the stored
// text could log in with it.
INSTANTIATE_TEST_SUITE_P(
    StoredForms, VerifierMatchTest,
    testing::Values(MatchCase{"verifierRight", "Heslo123", TNString(kHeslo123), true},
                    MatchCase{"verifierOtherCase", "heslo123", TNString(kHeslo123), false},
                    MatchCase{"verifierPrefixOfPassword", "Heslo12", TNString(kHeslo123), false},
                    MatchCase{"verifierLongerPassword", "Heslo1234", TNString(kHeslo123), false},
                    MatchCase{"verifierEmptyPassword", "", TNString(kHeslo123), false},
                    MatchCase{"verifierOfEmptyRight", "", TNString(kEmptyPassword), true},
                    MatchCase{"verifierOfEmptyWrong", "a", TNString(kEmptyPassword), false},
                    MatchCase{"longerSaltAccepted", "Heslo123", TNString(kTwentyByteSalt), true},
                    MatchCase{"plainRight", "Heslo123", "Heslo123", true},
                    MatchCase{"plainOtherCase", "heslo123", "Heslo123", false},
                    MatchCase{"plainShorter", "Heslo12", "Heslo123", false},
                    MatchCase{"plainLonger", "Heslo1234", "Heslo123", false}, MatchCase{"plainEmptyBoth", "", "", true},
                    MatchCase{"plainEmptyStored", "Heslo123", "", false},
                    MatchCase{"plainCzechBytes", cz("Příliš"), cz("Příliš"), true},
                    MatchCase{"plainCzechOtherLetter", cz("Příliš"), cz("Přílis"), false},
                    MatchCase{"plainIsNotAVerifierText", TNString(kHeslo123), TNString(kHeslo123), false}),
    CaseName());

// A std::string holds the stored text because one case contains a zero byte.
struct DamagedCase {
    std::string name;
    std::string stored;
};

class DamagedVerifierTest : public testing::TestWithParam<DamagedCase> {};

// A damaged verifier never lets the password in, whatever its fault.
TEST_P(DamagedVerifierTest, IsRefused) {
    const Pbkdf2PasswordVerifier verifier(kTestIterations);
    const TNString stored(GetParam().stored);
    // Even a damaged text must count as a verifier. Otherwise it would fall back to the plain
    // form, and typing the damaged text itself would be accepted.
    EXPECT_TRUE(verifier.isVerifier(stored));
    EXPECT_FALSE(verifier.matches("Heslo123", stored));
    EXPECT_FALSE(verifier.matches("", stored));
}

// The same hash as in kHeslo123. Cases that combine it with kSalt are wrong only in the algorithm,
// the count or the separators.
const std::string kHash = "sQbhPGx/lyv8nb9RldPh1Qb13bvYJxaTl95deTwDTvQ=";

// Each case breaks one part of the format. 99999 is one below the minimum of 100000. 4294967396 is
// 2^32 + 100, so a parser that wrapped at 32 bits would read 100 instead of seeing an overflow.
// The zero-byte case gives the length 23 explicitly (15 for the prefix, 6 digits, the zero byte
// and "$"), because a string built from the bare literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedVerifierTest,
    testing::Values(
        DamagedCase{"markerOnly", "$"}, DamagedCase{"noFields", "$pbkdf2-sha256$"},
        DamagedCase{"countOnly", "$pbkdf2-sha256$100000"}, DamagedCase{"noHash", "$pbkdf2-sha256$100000$" + kSalt},
        DamagedCase{"emptyHash", "$pbkdf2-sha256$100000$" + kSalt + "$"}, DamagedCase{"extraField", kHeslo123 + "$"},
        DamagedCase{"otherAlgorithm", "$pbkdf2-sha1$100000$" + kSalt + "$" + kHash},
        // Correct hashes for their counts: refused for the count alone.
        DamagedCase{"count99999", "$pbkdf2-sha256$99999$" + kSalt + "$STr4BxkG8ecOUVNHezqd5wJc0bZB6NMg/tnwWTnxQ4s="},
        DamagedCase{"count10000001",
                    "$pbkdf2-sha256$10000001$" + kSalt + "$8YQhLQ78ANAoojzbRPBwSmYlVDhLBZf0+dAhr3zI+oQ="},
        DamagedCase{"countZero", "$pbkdf2-sha256$0$" + kSalt + "$" + kHash},
        DamagedCase{"countOverflowing", "$pbkdf2-sha256$4294967396$" + kSalt + "$" + kHash},
        DamagedCase{"countNegative", "$pbkdf2-sha256$-100000$" + kSalt + "$" + kHash},
        DamagedCase{"countWithPlus", "$pbkdf2-sha256$+100000$" + kSalt + "$" + kHash},
        DamagedCase{"countWithSpace", "$pbkdf2-sha256$ 100000$" + kSalt + "$" + kHash},
        DamagedCase{"countNotNumeric", "$pbkdf2-sha256$abc$" + kSalt + "$" + kHash},
        DamagedCase{"countEmpty", "$pbkdf2-sha256$$" + kSalt + "$" + kHash},
        DamagedCase{"saltBadBase64", "$pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0ODw$" + kHash},
        DamagedCase{"saltEmpty", "$pbkdf2-sha256$100000$$" + kHash},
        // Right hash of a 15-byte salt: too short a salt is refused even when it fits.
        DamagedCase{"salt15Bytes",
                    "$pbkdf2-sha256$100000$AAECAwQFBgcICQoLDA0O$dlhRUlMksgU7IPFKtP0lVZj6Z5VFErG784MTWikc0EM="},
        DamagedCase{"hashBadBase64",
                    "$pbkdf2-sha256$100000$" + kSalt + "$sQbhPGx/lyv8nb9RldPh1Qb13bvYJxaTl95deTwDT!Q="},
        DamagedCase{"hash31Bytes", "$pbkdf2-sha256$100000$" + kSalt + "$sQbhPGx/lyv8nb9RldPh1Qb13bvYJxaTl95deTwDTg=="},
        DamagedCase{"hash33Bytes", "$pbkdf2-sha256$100000$" + kSalt + "$sQbhPGx/lyv8nb9RldPh1Qb13bvYJxaTl95deTwDTvQA"},
        DamagedCase{"hashTrailingNewline", kHeslo123 + "\n"},
        DamagedCase{"zeroByteInside", std::string("$pbkdf2-sha256$100000\0$", 23) + kSalt + "$" + kHash}),
    CaseName());

// An empty stored text counts as plain, which is why an empty password matches it.
TEST(Pbkdf2PasswordVerifier, TellsVerifiersFromThePlainForm) {
    const Pbkdf2PasswordVerifier verifier(kTestIterations);
    EXPECT_TRUE(verifier.isVerifier(TNString(kHeslo123)));
    EXPECT_FALSE(verifier.isVerifier("Heslo123"));
    EXPECT_FALSE(verifier.isVerifier(""));
}

// PBKDF2 gives the same hash for the same password, salt and count, so two different texts show
// that make() takes a new salt each time. Both must still verify, which means the salt is read
// from the stored text.
TEST(Pbkdf2PasswordVerifier, TwoVerifiersOfOnePasswordDifferAndBothMatch) {
    const Pbkdf2PasswordVerifier verifier(kTestIterations);
    const TNString first = verifier.make("Heslo123");
    const TNString second = verifier.make("Heslo123");
    EXPECT_NE(first, second);
    for (const TNString& stored : {first, second}) {
        EXPECT_TRUE(std::string(stored.view()).starts_with("$pbkdf2-sha256$100000$")) << stored.view();
        EXPECT_TRUE(verifier.isVerifier(stored));
        EXPECT_TRUE(verifier.matches("Heslo123", stored));
        EXPECT_FALSE(verifier.matches("Heslo124", stored));
    }
}

// Written with the program's own count: fits a Text8, and the next read of it is accepted.
TEST(Pbkdf2PasswordVerifier, DefaultVerifierCarriesItsCountAndFitsAText8) {
    // Built without an argument to get the default count of 600000, six times the count of the
    // other tests, so this one does noticeably more work.
    const Pbkdf2PasswordVerifier verifier;
    const TNString stored = verifier.make("Heslo123");
    EXPECT_TRUE(std::string(stored.view()).starts_with("$pbkdf2-sha256$600000$")) << stored.view();
    EXPECT_LE(stored.length(), 255);
    EXPECT_TRUE(verifier.matches("Heslo123", stored));
}

// make() reports failure through an empty text. Callers have to check for it, because an empty
// text is not a verifier and would be taken as an empty plain password.
TEST(Pbkdf2PasswordVerifier, MakesNothingWithACountItWouldRefuseToRead) {
    EXPECT_TRUE(Pbkdf2PasswordVerifier(Pbkdf2PasswordVerifier::kMinIterations - 1).make("Heslo123").empty());
    EXPECT_TRUE(Pbkdf2PasswordVerifier(Pbkdf2PasswordVerifier::kMaxIterations + 1).make("Heslo123").empty());
}

}  // namespace
