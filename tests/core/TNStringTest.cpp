/*
 * Exercises a byte string that holds any bytes, zeros included, and stays terminated so that it
 * also reads as a C string. The plain tests cover refused changes, growing, shrinking and binary
 * content. The length cases run resizing, copying, moving and self-assignment over the same pairs
 * of sizes, chosen around the edge between in-object and heap storage. The find cases check a
 * search that ignores case for ASCII letters alone. Expected values are built as std::string,
 * independently of the class under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Cp1250.h"
#include "core/TNString.h"
#include "support/CaseName.h"

namespace {

using namespace std::string_literals;

// The held bytes must be readable as a C string at any time.
void expectTerminated(const TNString& s) {
    // A fatal check, because the next line reads through the pointer. It leaves only this helper,
    // and the calling test goes on.
    ASSERT_NE(s.data(), nullptr);
    EXPECT_EQ(s.data()[s.length()], '\0');
}

// A refused change reports false and must leave the bytes, the length and the terminator as they
// were.
TEST(TNString, RefusedChangesKeepTheValue) {
    TNString s("keep me");
    EXPECT_FALSE(s.resize(-1));
    EXPECT_FALSE(s.resize(INT32_MIN));
    EXPECT_FALSE(s.assign(static_cast<const char*>(nullptr)));
    EXPECT_EQ(s.view(), "keep me");
    expectTerminated(s);
}

TEST(TNString, StaysTerminatedAfterEveryChange) {
    TNString s;
    EXPECT_EQ(s.length(), 0);
    expectTerminated(s);

    ASSERT_TRUE(s.assign("abcdef"));
    ASSERT_TRUE(s.resize(9));  // grown bytes are zero
    // The s suffix keeps the three zero bytes in the expected value. A plain literal would be read
    // only up to the first of them.
    EXPECT_EQ(s.view(), "abcdef\0\0\0"s);
    expectTerminated(s);

    ASSERT_TRUE(s.resize(2));
    // EXPECT_STREQ reads up to the first zero, so it would still see "abcdef" if shrinking changed
    // the length without moving the terminator.
    EXPECT_STREQ(s.data(), "ab");

    ASSERT_TRUE(s.assign("x"));
    EXPECT_STREQ(s.data(), "x");

    s.data()[0] = 'y';  // writes through data() land in the value
    EXPECT_EQ(s.view(), "y");
}

TEST(TNString, BinaryBytesSurviveCopyAndAssign) {
    // Ten bytes with zeros in the middle. The value is handed over below as a string_view, since a
    // C string would end after the first two bytes.
    const std::string binary = "\xFF\xD8\0\0JFIF\0\x80"s;
    TNString s;
    ASSERT_TRUE(s.assign(std::string_view(binary)));
    EXPECT_EQ(s.length(), static_cast<int32_t>(binary.size()));
    // Indexing must give an unsigned byte: as a signed char, 0xFF would read as -1 and not compare
    // equal.
    EXPECT_EQ(s[0], 0xFF);
    EXPECT_EQ(s[2], 0x00);

    const TNString copy = s;
    EXPECT_EQ(copy.view(), binary);
    expectTerminated(copy);
    // Zeros stand at positions 2 and 3 and the J at 4, so the match starts at the second zero. The
    // needle's own leading zero must count as a byte to be found.
    EXPECT_EQ(s.find("\0JF"s), 3);
}

// Values up to 22 bytes live in the object, longer ones on the heap: every change across
// that edge, in either direction, must keep the bytes and the terminator.
struct LengthCase {
    const char* name;
    int32_t from, to;
};

class TNStringLengths : public testing::TestWithParam<LengthCase> {};

// Gives the letters a to z over and over, so a byte that is lost or shifted shows up as a wrong
// letter. Length 0 gives an empty string.
std::string pattern(int32_t length) {
    std::string bytes;
    for (int32_t i = 0; i < length; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

TEST_P(TNStringLengths, ResizeKeepsThePrefixAndZeroesTheRest) {
    const LengthCase& c = GetParam();
    TNString s(pattern(c.from));
    ASSERT_TRUE(s.resize(c.to));
    // Only the shorter of the two lengths survives and the rest is zero: 22 to 23 leaves 22
    // letters and one zero, while 23 to 22 leaves just 22 letters.
    std::string expected = pattern(std::min(c.from, c.to));
    expected.resize(static_cast<size_t>(c.to), '\0');
    EXPECT_EQ(s.view(), expected);
    expectTerminated(s);
}

TEST_P(TNStringLengths, CopiesAndMovesAreIndependentValues) {
    const LengthCase& c = GetParam();
    TNString original(pattern(c.from));
    TNString copy = original;
    copy = TNString(pattern(c.to));  // move over a held value
    EXPECT_EQ(original.view(), pattern(c.from));
    EXPECT_EQ(copy.view(), pattern(c.to));

    TNString moved = std::move(copy);
    EXPECT_EQ(moved.view(), pattern(c.to));
    EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from value is empty and usable
    expectTerminated(copy);

    copy = moved;  // copy over an emptied value
    // Changing one value after the copy must not show in the other, which would happen if both
    // shared one heap block.
    moved.data()[0] = '#';
    EXPECT_EQ(copy.view(), pattern(c.to));
    expectTerminated(copy);
}

// The source is a view into the string's own bytes, starting at the second one, so source and
// target overlap. For 23 to 22 it takes 21 bytes from position 1 of a 23-byte value. An assign
// that freed or overwrote its buffer before reading the source would damage them.
TEST_P(TNStringLengths, AssigningAPartOfItselfKeepsThatPart) {
    const LengthCase& c = GetParam();
    TNString s(pattern(std::max(c.from, c.to)));
    const std::string expected = pattern(std::max(c.from, c.to)).substr(1, static_cast<size_t>(c.to) - 1);
    ASSERT_TRUE(s.assign(s.view().substr(1, static_cast<size_t>(c.to) - 1)));
    EXPECT_EQ(s.view(), expected);
    expectTerminated(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, TNStringLengths,
                         testing::Values(LengthCase{"SmallToSmall", 3, 22}, LengthCase{"SmallToHeap", 22, 23},
                                         LengthCase{"HeapToSmall", 23, 22}, LengthCase{"HeapToHeap", 40, 300},
                                         LengthCase{"HeapShrinks", 300, 41}, LengthCase{"EmptyToHeap", 0, 64}),
                         CaseName());

struct FindCase {
    const char* name;
    TNString text, needle;
    // Position of the first match counted in bytes, or nullopt when there is none. An empty needle
    // counts as not found.
    std::optional<int32_t> position;
};

class TNStringFind : public testing::TestWithParam<FindCase> {};

TEST_P(TNStringFind, FoldsOnlyAsciiLetters) {
    const FindCase& c = GetParam();
    EXPECT_EQ(c.text.find(c.needle.view()), c.position);
    EXPECT_EQ(c.text.contains(c.needle.view()), c.position.has_value());
}

// The text is one byte per character after cz(), so the accented needle in "Dvořák" is found at 3,
// after D, v and o. AfterPartialMatch needs a restart one byte further on: "ab" fails at 0 of
// "aab" on its second letter and matches at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TNStringFind,
    testing::Values(FindCase{"LowerInMixed", "Hard Rock", "rock", 5}, FindCase{"UpperInMixed", "Hard Rock", "HARD", 0},
                    FindCase{"AccentedNotFolded", cz("česky"), cz("ČES"), std::nullopt},
                    FindCase{"AccentedMatchesItself", cz("Dvořák"), cz("řák"), 3},
                    FindCase{"AccentedExact", cz("Dvořák"), cz("řÁ"), std::nullopt},
                    FindCase{"AccentedSameCase", cz("Dvořák"), cz("ŘÁK"), std::nullopt},
                    FindCase{"AsciiPartOfCzech", cz("česky"), "ES", 1},
                    // '[' and '{' differ by the same bit as 'A' and 'a' but are not letters.
                    FindCase{"PunctuationNotFolded", "a{b", "[", std::nullopt},
                    FindCase{"AtNotFolded", "`", "@", std::nullopt}, FindCase{"EmptyNeedle", "abc", "", std::nullopt},
                    FindCase{"EmptyText", "", "a", std::nullopt},
                    FindCase{"NeedleLongerThanText", "abc", "abcd", std::nullopt},
                    FindCase{"WholeText", "abc", "ABC", 0}, FindCase{"FirstOccurrence", "xAbyabzab", "ab", 1},
                    FindCase{"AfterPartialMatch", "aab", "ab", 1}, FindCase{"AtTheEnd", "xyz", "YZ", 1},
                    FindCase{"TailCutOff", "xyz", "yza", std::nullopt}),
    CaseName());

}  // namespace
