/*
 * Checks that version 1 with minor 9 gives the number 109 and the text "1.09", and that a caption
 * can leave out the minor, the suffix or both.
 */
#include <gtest/gtest.h>

#include "mainwindow/VersionInfo.h"

TEST(VersionInfo, TextsOfTheVersion) {
    VersionInfo v{"Lumidex", 1, 9, ""};
    EXPECT_EQ(v.number(), 109);
    EXPECT_EQ(v.dotted().view(), "1.09");
    EXPECT_EQ(v.compact().view(), "109");

    struct Case {
        const char* suffix;
        bool withMinor, withSuffix;
        const char* caption;
    };
    for (const Case& c : {Case{"", true, true, "Lumidex 1.09"}, Case{"", false, true, "Lumidex 1"},
                          Case{"beta", true, true, "Lumidex 1.09 beta"}, Case{"beta", true, false, "Lumidex 1.09"},
                          Case{"beta", false, true, "Lumidex 1 beta"}}) {
        // The one object serves every case, so the suffix is replaced before each caption is asked
        // for.
        v.suffix = TNString(c.suffix);
        EXPECT_EQ(v.caption(c.withMinor, c.withSuffix).view(), c.caption) << c.suffix << c.withMinor << c.withSuffix;
    }
}
