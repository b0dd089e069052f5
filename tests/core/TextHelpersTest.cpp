/*
 * Checks the small text and money helpers: reading digits, splitting amounts, escaping for URLs,
 * removing Czech accents and testing for allowed characters. Most tests walk a table and print the
 * input when a row fails. Accented literals go through cz() first, because the helpers work on
 * single-byte text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Cp1250.h"
#include "core/TextHelpers.h"

namespace {

// Digits are joined across whatever stands between them, so "12 a3" gives 123 and the minus of
// "-5" is dropped. Values above the 32-bit maximum stop there, first at 2147483648, instead of
// wrapping.
TEST(DigitsValue, TakesTheDigitsAndIgnoresTheRest) {
    const struct {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"1 234 Kč", 1234},
        {"12 a3", 123},
        {"abc", 0},
        {"", 0},
        {"-5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int32_t>::max()},
        {"99999999999999999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(digitsValue(cz(c.text).view()), c.expected) << c.text;
}

TEST(Money, SplitIsTheExactInverseOfJoin) {
    EXPECT_EQ(joinMoney(12, 5), 1205);
    EXPECT_EQ(joinMoney(12, 50), 1250);
    const Money m = splitMoney(1205);
    EXPECT_EQ(m.crowns, 12);
    EXPECT_EQ(m.hellers, 5);
    // The round trip must also hold below zero and at both ends of the range. The smallest value
    // is written as a subtraction because 2147483648 does not fit an int literal.
    for (int32_t amount : {0, 1, 99, 100, 1205, -1205, -1, 2147483647, -2147483647 - 1}) {
        const Money s = splitMoney(amount);
        EXPECT_EQ(joinMoney(s.crowns, s.hellers), amount) << amount;
    }
}

// The maximum number of crowns times 100 is far outside 32 bits, so the result is held at the
// nearest limit.
TEST(Money, JoinStaysWithinThirtyTwoBits) {
    EXPECT_EQ(joinMoney(std::numeric_limits<int32_t>::max(), 99), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(joinMoney(std::numeric_limits<int32_t>::min(), 0), std::numeric_limits<int32_t>::min());
}

// A space becomes a plus and other bytes become % with two capital hex digits. The escapes come
// from the single-byte text, so "č" gives one escape, %E8, where UTF-8 would give two.
TEST(UrlEncode, KeepsLettersAndDigitsAndEscapesTheRest) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"Nový film 2", "Nov%FD+film+2"}, {"a-b", "a%2Db"},   {"", ""},     {"AZaz09", "AZaz09"},
        {"a&b=c/d?", "a%26b%3Dc%2Fd%3F"}, {"100%", "100%25"}, {"č", "%E8"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlEncode(cz(c.text).view()).view(), c.expected) << c.text;
    // The length is passed explicitly because the first byte is zero and would end a C string at
    // once.
    EXPECT_EQ(urlEncode(std::string_view("\x00\xFF", 2)).view(), "%00%FF");
}

// Here a space becomes %20, not a plus, and the second argument lists the bytes to leave alone.
// The plus is therefore kept only when named there: with an empty list "a+b" gives "a%2Bb".
TEST(PercentEncoded, KeepsTheNamedBytesBesideLettersAndDigits) {
    EXPECT_EQ(percentEncoded("jan.novak@example.cz?x=1 2", ".@_+-"), "jan.novak@example.cz%3Fx%3D1%202");
    EXPECT_EQ(percentEncoded("a+b", ""), "a%2Bb");
}

TEST(StripDiacritics, ReplacesCzechLettersOnly) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"Žluťoučký kůň", "Zlutoucky kun"},
        {"áčďéěíňóřšťúůýž", "acdeeinorstuuyz"},
        {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "ACDEEINORSTUUYZ"},
        {"äöüßł", "äöüßł"},  // not Czech: left as they are
        {"", ""},
    };
    for (const auto& c : cases) {
        // The text is changed in place, so each row works on its own converted copy.
        TNString text = cz(c.text);
        stripDiacritics(text);
        EXPECT_EQ(text, cz(c.expected)) << c.text;
    }
}

TEST(HasForeignCharacter, FindsAByteOutsideTheAllowedSet) {
    const std::string_view lettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    EXPECT_FALSE(hasForeignCharacter("abc1", lettersAndDigits));
    EXPECT_TRUE(hasForeignCharacter("ab c", lettersAndDigits));
    EXPECT_FALSE(hasForeignCharacter("", lettersAndDigits));
    EXPECT_TRUE(hasForeignCharacter(cz("čaj").view(), lettersAndDigits));
    // With an empty allowed set any byte is foreign, while an empty text above has no byte that
    // could be.
    EXPECT_TRUE(hasForeignCharacter("a", ""));
}

}  // namespace
