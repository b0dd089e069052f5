/*
 * Checks which of a noun's three Czech forms goes with a count: one for 1, one for 2 to 4, one for
 * the rest. The whole number decides, not its last digit, so 21 and 22 take the form of 5.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CzechPlural.h"

namespace {

TEST(CzechPlural, ChoosesTheFormByCount) {
    const struct {
        int64_t count;
        std::string expected;
    } cases[] = {
        {0, "0 řádků"},   {1, "1 řádek"},   {2, "2 řádky"},   {4, "4 řádky"},           {5, "5 řádků"},
        {11, "11 řádků"}, {21, "21 řádků"}, {22, "22 řádků"}, {100001, "100001 řádků"},
    };
    for (const auto& c : cases) EXPECT_EQ(countedNoun(c.count, nouns::kRadek), c.expected) << c.count;
}

TEST(CzechPlural, EveryNounHasItsOwnForms) {
    EXPECT_EQ(countedNoun(3, nouns::kPolozka), "3 položky");
    EXPECT_EQ(countedNoun(7, nouns::kPujcka), "7 půjček");
    EXPECT_EQ(countedNoun(1, nouns::kZaznam), "1 záznam");
    EXPECT_EQ(countedNoun(255, nouns::kZnak), "255 znaků");
}

}  // namespace
