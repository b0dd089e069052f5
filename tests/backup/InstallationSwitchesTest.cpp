/*
 * Checks how two small files in the program folder are read, the portable flag and the referral
 * code, including a missing, empty or overlong file.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backup/InstallationSwitches.h"
#include "support/TempFolder.h"

TEST(InstallationSwitches, PortableFlagIsTheFirstByteOne) {
    struct Case {
        std::optional<std::string> file;
        bool portable;
    };
    // Only a first byte of value 1 switches the mode on; later bytes are ignored, and the text "1"
    // is byte 0x31, so it counts as off.
    for (const Case& c :
         {Case{std::nullopt, false}, Case{std::string("\x01"), true}, Case{std::string("\x01\x00", 2), true},
          Case{std::string("\x00", 1), false}, Case{std::string("\x02"), false}, Case{std::string(), false},
          Case{std::string("1"), false}}) {
        TempFolder folder;
        if (c.file) writeFileBytes(folder.path() / installation::kPortableFile, *c.file);
        EXPECT_EQ(installation::readPortableFlag(folder.path()), c.portable) << (c.file ? *c.file : "(none)");
    }
}

TEST(InstallationSwitches, ReferralCodeKeepsTheDigitsOfTheFirst14Bytes) {
    struct Case {
        std::optional<std::string> file;
        const char* code;
    };
    // The cut comes before the filtering: in the first text the final 0 is byte 15, so it is
    // dropped and 123456789 remains.
    for (const Case& c : {Case{std::nullopt, ""}, Case{std::string("ab12-34\r\n567890"), "123456789"},
                          Case{std::string("12345678901234567"), "12345678901234"}, Case{std::string("x"), ""}}) {
        TempFolder folder;
        if (c.file) writeFileBytes(folder.path() / installation::kReferralFile, *c.file);
        EXPECT_EQ(installation::readReferralCode(folder.path()).view(), c.code);
    }
}
