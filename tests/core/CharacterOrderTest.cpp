/*
 * Checks how texts are ordered by a table of bytes, in which a byte's weight is its first place
 * and unlisted bytes weigh -1. Small hand-made tables pin down the comparison rules, including the
 * end of a text, which weighs the same as a zero byte. The sort of whole lists is then held
 * against a plain stable sort that uses the same comparison. Finally the shipped table is checked
 * for completeness and for Czech alphabetical order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/CharacterOrder.h"
#include "core/Cp1250.h"
#include "core/TextOrder.h"

namespace {

const std::filesystem::path kZnaky = std::filesystem::path(LUMIDEX_DATA) / "znaky.dat";

// Reduces a result to -1, 0 or 1, because the comparison returns a difference of weights whose
// size varies.
int sign(int v) { return (v > 0) - (v < 0); }

// A table that lists the given bytes in order, padded with the last one.
std::array<uint8_t, CharacterOrder::kTableSize> tableOf(std::string_view order) {
    std::array<uint8_t, CharacterOrder::kTableSize> table{};
    // Padding with the last byte introduces no further byte, and its weight stays that of its
    // first place: "cba" gives c 0, b 1, a 2. The order must not be empty, since its last byte is
    // read.
    table.fill(static_cast<uint8_t>(order.back()));
    std::copy(order.begin(), order.end(), table.begin());
    return table;
}

TEST(CharacterOrder, WeightIsTheFirstPlaceAmongTheOrderedBytes) {
    std::array<uint8_t, CharacterOrder::kTableSize> table{};
    table.fill('q');
    table[0] = 'b';
    table[1] = 'a';
    table[2] = 'b';
    table[CharacterOrder::kOrderedBytes] = 'z';  // past the ordered part: not a place
    CharacterOrder order;
    order.setTable(table);
    // The table starts b, a, b, q, so b keeps place 0 despite its repetition and q first appears
    // at 3. The z stands beyond the ordered part and zero is not listed at all, so both weigh -1.
    EXPECT_EQ(order.weight('b'), 0);
    EXPECT_EQ(order.weight('a'), 1);
    EXPECT_EQ(order.weight('q'), 3);
    EXPECT_EQ(order.weight('z'), -1);
    EXPECT_EQ(order.weight(0), -1);
}

TEST(CharacterOrder, ComparesByWeightWithTheEndOfTheShorterText) {
    CharacterOrder order;
    order.setTable(tableOf("cba"));
    const struct {
        std::string a, b;
        int expected;
        const char* why;
    } cases[] = {
        {"", "", 0, "nothing to compare"},
        {"a", "b", 1, "weights decide: b comes before a in this table"},
        {"cb", "ca", -1, "the first differing position decides"},
        {"ab", "abc", -1, "a prefix sorts first: its end weighs -1, the table holds no zero"},
        {"", "c", -1, "the empty text is a prefix of every text"},
        {"x", "y", 0, "characters missing from the table weigh the same"},
        {"xa", "yb", 1, "missing characters do not decide, the next position does"},
        {"Abc", "Abcd", 0, "the end of a text and a missing character both weigh -1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(order.compare(c.a, c.b)), c.expected) << c.a << " vs " << c.b << ": " << c.why;
        // The swapped comparison must give the opposite sign, as sorting relies on it.
        EXPECT_EQ(sign(order.compare(c.b, c.a)), -c.expected) << c.b << " vs " << c.a << ": " << c.why;
    }
    // With this table a weighs 2 and c weighs 0.
    EXPECT_EQ(order.compare("a", "c"), 2) << "the result is the difference of the weights";
}

TEST(CharacterOrder, AllZeroTableMakesOnlyLengthMatter) {
    const CharacterOrder order;  // what the program has when znaky.dat is missing
    // Every place holds zero, so byte 0 weighs 0 and every other byte -1.
    EXPECT_EQ(order.weight(0), 0);
    EXPECT_EQ(order.weight('a'), -1);
    EXPECT_EQ(order.compare("abc", "xyz"), 0);
    // At the fourth position the end of "Abc" weighs 0 and the 'd' weighs -1, so without a table a
    // longer text sorts before its own beginning.
    EXPECT_GT(order.compare("Abc", "Abcd"), 0) << "the zero weighs more than any character";
    EXPECT_LT(order.compare("Abcd", "Abc"), 0);
    EXPECT_EQ(order.compare("", ""), 0);
}

// Sorting a list by a text must give exactly the stable sort by compare(): over long shared
// beginnings (so that several slices of packed weights decide), many equal texts, both
// directions, and texts holding a zero or a character the table does not list, which weigh
// what the end of a text may weigh.
TEST(StableTextOrder, IsTheStableSortByComparingTheTexts) {
    CharacterOrder withoutZero;
    withoutZero.setTable(tableOf("cba"));
    CharacterOrder withZero;
    // The length is given because the literal would otherwise stop at its zero. Here a weighs 0, b
    // 1, zero 2 and c 3, so the end of a text sorts after b but before c.
    withZero.setTable(tableOf(std::string_view("ab\0c", 4)));
    const CharacterOrder allZero;
    CharacterOrder czech;
    ASSERT_TRUE(czech.load(kZnaky));
    // A fixed seed makes every run sort the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    const auto textOf = [&](std::string_view alphabet) {
        static const std::string beginnings[] = {"", "abcabcabcabcab", "abcabcabcabcabcabcabca", "bbbbbbb"};
        std::string t = beginnings[random() % std::size(beginnings)];
        for (auto n = random() % 9; n > 0; --n) t += alphabet[random() % alphabet.size()];
        return t;
    };
    const struct {
        const CharacterOrder* order;
        std::string_view alphabet;
        const char* what;
    } cases[] = {
        {&withoutZero, "abc", "every character listed, the end weighs -1"},
        {&withoutZero, "abcx", "a missing character weighs what the end weighs"},
        {&withZero, "abc", "the end weighs as a listed zero"},
        {&withZero, std::string_view("abcx\0", 5), "zeros inside the texts"},
        {&allZero, "abc", "no table: every character weighs the same"},
        {&allZero, std::string_view("ab\0", 3), "no table, zeros inside the texts"},
        {&czech, "abcAB\xE8", "the shipped table"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> owned(3000);
        for (std::string& text : owned) text = textOf(c.alphabet);
        // Overwrites every fifth text, 600 of the 3000, with another from the list. Equal texts
        // are what makes the stability of the sort visible.
        for (size_t i = 0; i < owned.size(); i += 5) owned[i] = owned[random() % owned.size()];
        // The views point into the strings above, which must not change from here on.
        const std::vector<std::string_view> texts(owned.begin(), owned.end());
        for (const bool ascending : {true, false}) {
            std::vector<uint32_t> expected(texts.size());
            // Positions are sorted, not texts. They start in their original order, so equal texts
            // must keep rising positions in the result.
            for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<uint32_t>(i);
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
                const int r = c.order->compare(texts[a], texts[b]);
                // Descending flips the test and does not reverse the ascending result: reversing
                // would also turn around equal texts, which have to stay in original order both
                // ways.
                return ascending ? r < 0 : r > 0;
            });
            EXPECT_EQ(stableTextOrder(*c.order, texts, ascending), expected)
                << c.what << (ascending ? ", ascending" : ", descending");
        }
    }
    EXPECT_TRUE(stableTextOrder(czech, {}, true).empty());
}

TEST(CharacterOrder, LoadRefusesAMissingOrShortFile) {
    CharacterOrder order;
    order.setTable(tableOf("ab"));
    const auto dir = std::filesystem::path(testing::TempDir());
    EXPECT_FALSE(order.load(dir / "no-such-znaky.dat"));
    const auto shortFile = dir / "short-znaky.dat";
    // One byte short of a full table, the smallest shortage that must be refused.
    std::ofstream(shortFile, std::ios::binary) << std::string(CharacterOrder::kTableSize - 1, 'x');
    EXPECT_FALSE(order.load(shortFile));
    EXPECT_EQ(order.weight('b'), 1) << "a failed load keeps the table";
    std::filesystem::remove(shortFile);
}

TEST(ShippedCharacterOrder, ListsEveryNonZeroByteOnceAndNoZero) {
    std::ifstream in(kZnaky, std::ios::binary);
    ASSERT_TRUE(in) << kZnaky;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), CharacterOrder::kTableSize);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 0);
    const std::set<uint8_t> ordered(bytes.begin(), bytes.begin() + CharacterOrder::kOrderedBytes);
    // With zero ruled out above, 255 different values can only be all the bytes from 1 to 255.
    EXPECT_EQ(ordered.size(), 255u);
}

class CzechOrder : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no case runs with an unloaded
    // table.
    void SetUp() override { ASSERT_TRUE(order.load(kZnaky)); }
    // The converted texts are temporaries that live until the end of this expression, long enough
    // for the views taken from them.
    int compare(std::string_view a, std::string_view b) const { return order.compare(cz(a).view(), cz(b).view()); }
    CharacterOrder order;
};

TEST_F(CzechOrder, SortsTextsAlphabetically) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"cukr", "čaj"}, {"čaj", "dům"}, {"a", "á"},      {"á", "b"},         {"adam", "Adam"},  {"Adam", "bára"},
        {"Abc", "Abcd"}, {"9", "a"},     {"0", "Z"},      {" ", "0"},         {".", "0"},        {"a b", "ab"},
        {"rum", "řada"}, {"sud", "šum"}, {"zub", "žába"}, {"Šimon", "tábor"}, {"Źródło", "žal"}, {"Śląsk", "Šimon"},
        {"ž", "\x01"},   {"e", "ě"},     {"ú", "ů"},      {"ý", "z"},
    };
    // The first differing position decides, case included: "adam" comes before "Adam" and "Adam"
    // before "bára". In "a b" and "ab" the space meets the b and weighs less.
    for (const auto& c : cases) {
        EXPECT_LT(compare(c.before, c.after), 0) << c.before << " < " << c.after;
        EXPECT_GT(compare(c.after, c.before), 0) << c.after << " > " << c.before;
    }
    EXPECT_EQ(compare("Dům", "Dům"), 0);
}

TEST_F(CzechOrder, CapitalFollowsItsSmallLetterDirectly) {
    for (const char* pair : {"aA", "áÁ", "čČ", "řŘ", "šŠ", "žŽ", "zZ"}) {
        // After conversion each letter is a single byte, so byte 0 is the small letter and byte 1
        // the capital. Weights exactly one apart leave no room for another character between them.
        const TNString bytes = cz(pair);
        EXPECT_EQ(order.weight(bytes[1]), order.weight(bytes[0]) + 1) << pair;
    }
}

}  // namespace
