#pragma once

#include <cstdint>
#include <string>

// The three forms a Czech noun takes after a number: 1 řádek, 2–4 řádky, 0 and 5+ řádků.
struct CzechNoun {
    const char* one;
    const char* few;
    const char* many;
};

namespace nouns {
inline constexpr CzechNoun kRadek{"řádek", "řádky", "řádků"};
inline constexpr CzechNoun kZaznam{"záznam", "záznamy", "záznamů"};
inline constexpr CzechNoun kPolozka{"položka", "položky", "položek"};
inline constexpr CzechNoun kPujcka{"půjčka", "půjčky", "půjček"};
inline constexpr CzechNoun kZnak{"znak", "znaky", "znaků"};
inline constexpr CzechNoun kSloupec{"sloupec", "sloupce", "sloupců"};
inline constexpr CzechNoun kHodnota{"hodnota", "hodnoty", "hodnot"};
inline constexpr CzechNoun kObrazek{"obrázek", "obrázky", "obrázků"};
}  // namespace nouns

// The form that goes with the count.
const char* pluralForm(int64_t count, const CzechNoun& noun);

// The count and its noun in UTF-8, as "2 řádky".
std::string countedNoun(int64_t count, const CzechNoun& noun);
