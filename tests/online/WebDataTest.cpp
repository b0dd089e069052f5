/*
 * Checks how bracketed [Name:value:] text is parsed into an ordered list of items and how the
 * writer protects values that contain the delimiters. A table of bodies feeds one parameterised
 * test; the others cover the way there and back, the search by name and the growth of the parse
 * time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "online/TNWebData.h"

namespace {

// The number expected beside the text is 0 unless the value is all digits, so "1a", "-1" and an
// empty value give 0; a value too large gives 2147483647.
struct Item {
    std::string name, value;
    int32_t number;
};

// An empty items list means that the body holds no complete item, which is no error.
struct ParseCase {
    std::string body;
    std::vector<Item> items;
};

class WebDataParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(WebDataParse, GivesTheItemsInOrder) {
    TNWebData data;
    data.parse(GetParam().body);
    const auto& expected = GetParam().items;
    // The counts must agree before the loop, which indexes both lists by the same i.
    ASSERT_EQ(data.count(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < data.count(); ++i) {
        EXPECT_EQ(data[i].name.view(), expected[static_cast<size_t>(i)].name) << i;
        EXPECT_EQ(data[i].value.view(), expected[static_cast<size_t>(i)].value) << i;
        EXPECT_EQ(data[i].number, expected[static_cast<size_t>(i)].number) << i;
    }
}

// In the third case the body is [A:a\:]b:] once C++ has read the literal: the item ends at the
// first ":]" and the single backslash is dropped, which leaves "a". A doubled backslash gives one.
// In "[[A:1:]" the name starts after the first bracket and so keeps the second.
INSTANTIATE_TEST_SUITE_P(
    Bodies, WebDataParse,
    ::testing::Values(ParseCase{"[Login:1:][Verze:109:]", {{"Login", "1", 1}, {"Verze", "109", 109}}},
                      ParseCase{"[A:x\\\\y:]", {{"A", "x\\y", 0}}}, ParseCase{"[A:a\\:]b:]", {{"A", "a", 0}}},
                      ParseCase{"[Verze:1a:]", {{"Verze", "1a", 0}}}, ParseCase{"[Cislo:-1:]", {{"Cislo", "-1", 0}}},
                      ParseCase{"[Prazdne::]", {{"Prazdne", "", 0}}},
                      ParseCase{"[Velke:99999999999999999999:]", {{"Velke", "99999999999999999999", 2147483647}}},
                      ParseCase{"text [A:1:] mezi [B:2:] konec", {{"A", "1", 1}, {"B", "2", 2}}},
                      ParseCase{"[[A:1:]", {{"[A", "1", 1}}}, ParseCase{"[A:1:][A:2:]", {{"A", "1", 1}, {"A", "2", 2}}},
                      ParseCase{"[A:neuzavreno]", {}}, ParseCase{"[Bez dvojtecky]", {}}, ParseCase{"[A::", {}},
                      ParseCase{"", {}}, ParseCase{"[A:]", {}}));

TEST(WebData, AWrittenItemReadsBackWhateverItsValueHolds) {
    const std::vector<std::string> values = {"", "plain", "a:]b", "ends with \\", "]]", ":", "x:", "[N:v:]", "\\:]"};
    std::string body;
    for (const std::string& value : values) body += TNWebData::item("N", value);
    body += TNWebData::item("Cislo", int64_t{-7});
    TNWebData data;
    data.parse(body);
    // A value whose ":]" was left unprotected would end its item early; the body is printed on
    // failure to show where.
    ASSERT_EQ(data.count(), static_cast<int32_t>(values.size()) + 1) << body;
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(data[static_cast<int32_t>(i)].value.view(), values[i]);
    EXPECT_EQ(data[data.count() - 1].value.view(), "-7");
}

// The second argument is the index where the search starts, itself included: from 1 the "A" at 0
// is skipped and the one at 2 found. A start past the last item gives -1, and the case of the name
// counts.
TEST(WebData, FindTakesTheFirstMatchFromTheStart) {
    TNWebData data;
    data.parse("[A:1:][B:2:][A:3:]");
    EXPECT_EQ(data.find("A"), 0);
    EXPECT_EQ(data.find("A", 1), 2);
    EXPECT_EQ(data.find("A", 3), -1);
    EXPECT_EQ(data.find("a"), -1);
    EXPECT_EQ(data.find("B", 99), -1);
}

// Four times the body costs linear parsing about four times the time and quadratic parsing
// sixteen times; the bound between them leaves room for caches and a busy machine. The
// shortest of nine runs counts, to keep other work on the machine out of it.
TEST(WebData, ParsesBracketsInLinearTime) {
    // No item is ever completed here. A parser that searched to the end from each bracket would
    // take some 34 billion steps for the 262144 of the quarter alone.
    const std::string quarter(256 * 1024, '['), whole(1024 * 1024, '[');
    const auto fastest = [](const std::string& body) {
        double best = 1e30;
        for (int run = 0; run < 9; ++run) {
            TNWebData data;
            const auto start = std::chrono::steady_clock::now();
            data.parse(body);
            // At least one clock tick is counted, so the division below never has a zero under it.
            // The unit does not matter, as only the ratio is used.
            best =
                std::min(best, std::max(1.0, static_cast<double>((std::chrono::steady_clock::now() - start).count())));
            EXPECT_EQ(data.count(), 0);
        }
        return best;
    };
    const double quarterTime = fastest(quarter);
    const double wholeTime = fastest(whole);
    EXPECT_LT(wholeTime / quarterTime, 9.0) << quarterTime << " " << wholeTime;
}

}  // namespace
