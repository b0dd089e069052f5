/*
 * Checks a substring search that ignores case for A-Z only, first on chosen cases and then on
 * random texts against a plain search that is easy to verify by eye. The same needle is also
 * looked for in complemented text and must be found at the same place.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/Cp1250.h"
#include "core/FoldedSearch.h"

namespace {

// The plain definition: every start position in turn, A-Z folded.
std::optional<int32_t> naiveFind(std::string_view hay, std::string_view needle) {
    // Bytes above 0x7F are compared as they are, so Č (0xC8) and č (0xE8) differ.
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    // An empty needle is never found, not even at 0.
    if (needle.empty() || needle.size() > hay.size()) return std::nullopt;
    for (size_t start = 0; start + needle.size() <= hay.size(); ++start) {
        size_t i = 0;
        while (i < needle.size() && fold(hay[start + i]) == fold(needle[i])) ++i;
        if (i == needle.size()) return static_cast<int32_t>(start);
    }
    return std::nullopt;
}

TEST(FoldedSearch, Cases) {
    struct Case {
        std::string hay, needle;
        std::optional<int32_t> at;
    };
    // In aaab the first try for aab fails at its third letter, yet the match starts at 1: a search
    // may not skip past all the letters it has compared.
    const Case cases[] = {
        {"Hard Rock", "rock", 5},
        {"hard rock", "HARD ROCK", 0},
        {"aaab", "aab", 1},
        {"abcabcabd", "abcabd", 3},
        {"abc", "abcd", std::nullopt},
        {"abc", "", std::nullopt},
        {"", "a", std::nullopt},
        {"xyz", "z", 2},
        {"[at]@", "@", 4},  // '@' and '[' are next to the capitals but do not fold
        {"[", "{", std::nullopt},
        {cz("Česko").view().data(), cz("česko").view().data(), std::nullopt},
        {cz("česko").view().data(), cz("ESKO").view().data(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldedSearch(c.needle).find(c.hay), c.at) << c.hay << " / " << c.needle;
}

TEST(FoldedSearch, AgreesWithThePlainSearch) {
    // The fixed seed repeats the same texts on every run; the few letters below make matches and
    // near matches frequent.
    std::mt19937 rng(5);
    const std::string alphabet = "abAB\xE8\xC8 ";
    const auto text = [&](size_t maxLength) {
        std::string s(std::uniform_int_distribution<size_t>(0, maxLength)(rng), ' ');
        for (char& c : s) c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string hay = text(40), needle = text(5);
        ASSERT_EQ(FoldedSearch(needle).find(hay), naiveFind(hay, needle)) << hay << " / " << needle;
        // The same search in the text as the data files store it, every byte complemented.
        std::string stored = hay;
        for (char& c : stored) c = static_cast<char>(~c);
        ASSERT_EQ(FoldedSearch(needle).findComplemented(stored), naiveFind(hay, needle)) << hay << " / " << needle;
    }
}

}  // namespace
