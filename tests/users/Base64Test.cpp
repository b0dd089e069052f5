/*
 * Checks base64 in both directions against known pairs, then checks that decoding refuses every
 * text that is not the one canonical form. Strictness matters because a lenient decoder would
 * accept several texts for the same bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"
#include "users/Base64.h"

namespace {

// Converting each char to uint8_t keeps its bits, so a negative char such as "\xff" becomes 255.
std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

struct Rfc4648Vector {
    std::string name;
    std::string plain;
    std::string encoded;
};

class Base64VectorTest : public testing::TestWithParam<Rfc4648Vector> {};

TEST_P(Base64VectorTest, EncodesAndDecodesBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(base64::encode(bytesOf(c.plain)), c.encoded);
    const auto decoded = base64::decode(c.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytesOf(c.plain));
}

// The pairs cover all three lengths of the last group. In highBytes the explicit length 4 keeps
// the zero byte inside the literal: ff fe 00 gives "//4A" and 80 gives "gA==".
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64VectorTest,
                         testing::Values(Rfc4648Vector{"empty", "", ""}, Rfc4648Vector{"f", "f", "Zg=="},
                                         Rfc4648Vector{"fo", "fo", "Zm8="}, Rfc4648Vector{"foo", "foo", "Zm9v"},
                                         Rfc4648Vector{"foob", "foob", "Zm9vYg=="},
                                         Rfc4648Vector{"fooba", "fooba", "Zm9vYmE="},
                                         Rfc4648Vector{"foobar", "foobar", "Zm9vYmFy"},
                                         Rfc4648Vector{"highBytes", std::string("\xff\xfe\x00\x80", 4), "//4AgA=="}),
                         CaseName());

struct BadText {
    std::string name;
    std::string text;
};

class Base64RefusalTest : public testing::TestWithParam<BadText> {};

TEST_P(Base64RefusalTest, GivesNothing) { EXPECT_FALSE(base64::decode(GetParam().text).has_value()); }

// In strayBits "Zh==" would give the same byte as "Zg==", but h is 33, binary 100001, and its low
// four bits belong to no byte, so they must be zero. The length in zeroByte keeps the final zero
// as a fourth character.
INSTANTIATE_TEST_SUITE_P(NotCanonical, Base64RefusalTest,
                         testing::Values(BadText{"missingPadding", "Zg"}, BadText{"shortPadding", "Zg="},
                                         BadText{"strayBits", "Zh=="}, BadText{"onlyPadding", "===="},
                                         BadText{"threePads", "Z==="}, BadText{"padInside", "Zm=v"},
                                         BadText{"padThenMore", "Zg==Zg=="}, BadText{"badCharacter", "Zm9!"},
                                         BadText{"lineBreak", "Zm9v\n"}, BadText{"leadingSpaces", "    Zm9v"},
                                         BadText{"trailingSpaces", "Zm9v    "}, BadText{"urlAlphabet", "-_-_"},
                                         BadText{"zeroByte", std::string("Zm9\0", 4)}),
                         CaseName());

}  // namespace
