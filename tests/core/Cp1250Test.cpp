/*
 * Checks the conversion between UTF-8 and the Windows-1250 bytes in which texts are held.
 * Converting back to bytes can fail, and it must do so both for characters the code page lacks and
 * for malformed UTF-8. The helper for literals puts a '?' in place of such a character instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1250.h"

namespace {

TEST(Cp1250, EveryByteSurvivesATripThroughUtf8) {
    std::string all;
    // Includes the zero byte and the values to which Windows-1250 assigns no character; these must
    // survive too. The counter is an int because a byte could never reach 256.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const auto back = cp1250::fromUtf8(cp1250::toUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->view(), all);
}

TEST(Cp1250, CzechLettersHaveTheirCodePageBytes) {
    EXPECT_EQ(cz("Žluťoučký kůň").view(), "\x8Elu\x9Do\x75\xE8k\xFD k\xF9\xF2");
    EXPECT_EQ(cz("ěščřžýáíéúů ĚŠČŘŽÝÁÍÉÚŮ").view(),
              "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xFA\xF9 \xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9");
    EXPECT_EQ(cz("€ – „“").view(), "\x80 \x96 \x84\x93");
    EXPECT_EQ(cz("plain ASCII").view(), "plain ASCII");
}

TEST(Cp1250, RefusesCharactersOutsideTheCodePage) {
    EXPECT_TRUE(cp1250::fromUtf8("€ő").has_value()) << "both are in the code page";
    for (const char* text : {"ø", "a漢b", "Ω", "😀"}) EXPECT_FALSE(cp1250::fromUtf8(text).has_value()) << text;
    EXPECT_EQ(cz("aøb").view(), "a?b") << "a literal the code page cannot hold shows '?'";
}

TEST(Cp1250, RefusesMalformedUtf8) {
    // The third case is split into two literals because 'a' is a hex digit and would otherwise be
    // read as part of the escape.
    const std::string cases[] = {
        "\xC3",        // truncated two-byte sequence
        "ab\xE2\x82",  // truncated three-byte sequence at the end
        "\xC3"
        "a",                 // continuation byte missing
        "\xC0\xAF",          // overlong '/'
        "\xE0\x80\xAF",      // overlong three-byte
        "\xED\xA0\x80",      // surrogate
        "\x80",              // lone continuation byte
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF",
    };
    for (const auto& text : cases) EXPECT_FALSE(cp1250::fromUtf8(text).has_value()) << testing::PrintToString(text);
}

}  // namespace
