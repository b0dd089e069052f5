/*
 * Pins the size of each choice table and one sample text from it, because records store a choice
 * as its index and a moved entry would change the meaning of existing files. Expected texts pass
 * through cz() before they are compared.
 */
#include <gtest/gtest.h>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"

namespace {

using namespace media_enums;

TEST(MediaEnums, TablesHoldEveryChoiceAfterVYBERTE) {
    struct Case {
        Texts table;
        size_t size;
        int32_t sample;
        std::string_view text;
    };
    const Case cases[] = {
        {kRecordType, 4, 3, "KNIHA"},
        {kMediumType, 13, 9, "Paměťová karta"},
        {kTrackType, 14, 13, "Jiný typ"},
        {kCharacterType, 15, kCharacterSeparator, ""},
        {kCharacterType, 15, 14, "Jiný typ postavy"},
        {kBookType, 17, 16, "Ostatní"},
        {kPictures, 9, 8, "Jinde, černobílé"},
        {kCondition, 11, 10, "Jiný stav"},
        {kPictureNorm, 4, 2, "SECAM"},
        {kAspectRatio, 5, 3, "16:10"},
        {kPictureQuality, 11, 10, "10%"},
        {kCovers, 4, 2, "Měkké"},
        {kBinding, 6, 4, "Sešívaná"},
        {kPaper, 7, 1, "Obyčejný bílý"},
        {kOriginal, 3, 1, "Originál"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.table.size(), c.size);
        EXPECT_EQ(c.table[0], "VYBERTE");
        EXPECT_EQ(enumText(c.table, c.sample), cz(c.text));
    }
}

// Entry n stands for 110 - 10 * n per cent: entry 1 is 100%, entry 10 is 10%.
TEST(MediaEnums, PictureQualityStepsByTenPerCent) {
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_EQ(kPictureQuality[static_cast<size_t>(n)], std::to_string(110 - 10 * n) + "%");
}

TEST(MediaEnums, ValuesOutsideATableHaveNoText) {
    // The table has four entries, so 4 is the first index past its end.
    EXPECT_TRUE(enumText(kCovers, 4).empty());
    EXPECT_TRUE(enumText(kCovers, -1).empty());
}

}  // namespace
