/*
 * Checks that UTF-8 text becomes the closest text Windows-1250 can hold, that replacements are
 * reported, and that broken UTF-8 gives no result.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Cp1250.h"
#include "core/NearestLetters.h"

namespace {

TEST(NearestLetters, GivesTheNearestTextWindows1250Holds) {
    const struct {
        const char* in;
        const char* out;
        // True if something was replaced or left out; joining an accent to its letter loses
        // nothing, so the decomposed Café stays false.
        bool changed;
    } cases[] = {
        {"Jo Nesbø", "Jo Nesbo", true},
        {"Molière", "Moliere", true},
        {"Alejandro González Iñárritu", "Alejandro González Inárritu", true},
        {"Sigur Rós: Ágætis byrjun", "Sigur Rós: Ágaetis byrjun", true},
        {"Håkan Nesser, Ærø, Œuvre", "Hakan Nesser, AEro, OEuvre", true},
        {"Straße, Đoković, Łódź", "Straße, Đoković, Łódź", false},
        {"Жизнь и судьба", "Žizn' i sud'ba", true},
        {"Хармс: Щи", "Charms: Šči", true},
        {"Nguyễn Trãi", "Nguyen Trai", true},
        {"ﬁn ‐ ′ ‟x‟ A\u200bB", "fin - ' \"x\" AB", true},
        {"„Žluťoučký“ – kůň…", "„Žluťoučký“ – kůň…", false},
        {"Cafe\xCC\x81 Ru\xCC\x8A", "Café Rů", false},  // decomposed accents join their letters
        {"x\xCC\x83", "x", true},                       // an accent nothing holds is left out
        {"漢字 ok", "?? ok", true},
    };
    for (const auto& c : cases) {
        const auto nearest = nearestCp1250(c.in);
        ASSERT_TRUE(nearest) << c.in;
        // The result is in Windows-1250, so it is turned back to UTF-8 to compare.
        EXPECT_EQ(cp1250::toUtf8(nearest->text), c.out) << c.in;
        EXPECT_EQ(nearest->changed, c.changed) << c.in;
    }
}

TEST(NearestLetters, RefusesBytesThatAreNotUtf8) {
    // E8 announces a three-byte character but 0x65 cannot continue one; C3 announces two bytes and
    // the text ends.
    EXPECT_FALSE(nearestCp1250("\xE8\x65"));
    EXPECT_FALSE(nearestCp1250("a\xC3"));
}

}  // namespace
