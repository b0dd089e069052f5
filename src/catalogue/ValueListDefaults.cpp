/*
 * Supplies the names a value list of each kind starts with. ValueList::resetToDefaults() gets a
 * table through valueListDefaults() and adds its names one by one, so a name's place in the table
 * decides its identifier. The flag beside the table then says whether the list is sorted for
 * display.
 */
#include <array>
#include <string_view>

#include "catalogue/ValueList.h"

namespace {

using namespace std::string_view_literals;

// The identifiers of a new catalogue follow these orders, so entries are only ever appended.
constexpr std::array kCategories = {
    "Blues"sv,       "Country"sv,       "Dance"sv,       "Folk"sv,        "Hard metal"sv, "Hard punk"sv,
    "Hard rock"sv,   "Hip Hop"sv,       "Hudební DVD"sv, "Idol"sv,        "Jazz"sv,       "Klasika"sv,
    "Metal"sv,       "Mluvené slovo"sv, "New Age"sv,     "Opera"sv,       "Pop"sv,        "Punk"sv,
    "R&B"sv,         "Rap"sv,           "Relaxace"sv,    "Rock"sv,        "Rock&Roll"sv,  "Soul"sv,
    "Sound Track"sv, "SuperStar"sv,     "Vocal"sv,       "World Music"sv, "Blu-ray"sv,    "Akční"sv,
    "Animovaný"sv,   "Český"sv,         "Světový"sv,     "Dobrodružný"sv, "Dokument"sv,   "Drama"sv,
    "Erotika"sv,     "Historický"sv,    "Horor"sv,       "Hudební"sv,     "Komedie"sv,    "Krimi"sv,
    "Rodinný"sv,     "Romantika"sv,     "Sci-Fi"sv,      "Fantasy"sv,     "Sport"sv,      "Story"sv,
    "Seriál"sv,      "Thiller"sv,       "Válečný"sv,     "Western"sv,     "Zábavný"sv,    "Životopisný"sv,
    "Citáty"sv,      "Detektivka"sv,    "Lékařský"sv,    "Komiks"sv,      "Román"sv,      "Pro ženy"sv,
    "Pro muže"sv,    "Pro děti"sv,      "Nepřístupné"sv, "Fan film"sv,    "Naučný"sv,     "Beletrie"sv,
    "Poezie"sv,      "Kuchařka"sv,      "Sport"sv,       "Psychologie"sv, "Sociologie"sv, "Zahrada"sv,
    "Umění"sv,       "Sport"sv,         "Bydlení"sv,     "Cestopis"sv,    "Počítače"sv,
};

// The number in a name is part of the text and not the identifier: with a fresh counter "0.
// Všechny" gets 1, "1. USA, Kanada" gets 2 and "Bez regionů" gets 8.
constexpr std::array kRegions = {
    "0. Všechny"sv,
    "1. USA, Kanada"sv,
    "2. Západní Evropa, Japonsko, jižní Afrika"sv,
    "3. Jihovýchodní Asie"sv,
    "4. Austrálie, Jižní Amerika"sv,
    "5. Východní Evropa, Rusko, Afrika"sv,
    "6. Čína"sv,
    "Bez regionů"sv,
};

// Three sound formats for each of six languages make 18 names. They are not sorted after adding,
// so the list starts out grouped by language as here.
constexpr std::array kSoundVersions = {
    "DTS česky"sv,       "5.1 česky"sv,       "2ch česky"sv,     "DTS anglicky"sv,  "5.1 anglicky"sv,
    "2ch anglicky"sv,    "DTS slovensky"sv,   "5.1 slovensky"sv, "2ch slovensky"sv, "DTS francouzsky"sv,
    "5.1 francouzsky"sv, "2ch francouzsky"sv, "DTS německy"sv,   "5.1 německy"sv,   "2ch německy"sv,
    "DTS polsky"sv,      "5.1 polsky"sv,      "2ch polsky"sv,
};

constexpr std::array kSubtitles = {
    "české"sv, "anglické"sv, "slovenské"sv, "bulharské"sv, "francouzské"sv, "německé"sv, "polské"sv, "italské"sv,
};

// Catches a lost or extra name, which would shift the identifiers after it. "Sport" counts three
// times among the categories, at places 47, 69 and 74, and each gets an identifier of its own.
static_assert(kCategories.size() == 77 && kRegions.size() == 8 && kSoundVersions.size() == 18 &&
              kSubtitles.size() == 8);

const ValueListDefaults kCategoryDefaults{kCategories, true};
// Keywords have no starting names, so a reset just empties that list.
const ValueListDefaults kKeywordDefaults{{}, false};
const ValueListDefaults kRegionDefaults{kRegions, false};
const ValueListDefaults kSoundVersionDefaults{kSoundVersions, false};
const ValueListDefaults kSubtitleDefaults{kSubtitles, true};

}  // namespace

const ValueListDefaults& valueListDefaults(ValueListKind kind) {
    switch (kind) {
        case ValueListKind::Kategorie:
            return kCategoryDefaults;
        case ValueListKind::KeyWords:
            return kKeywordDefaults;
        case ValueListKind::VideoRegiony:
            return kRegionDefaults;
        case ValueListKind::VideoZvuky:
            return kSoundVersionDefaults;
        case ValueListKind::VideoTitulky:
            return kSubtitleDefaults;
    }
    // Reached only for a value outside the enumeration, which gets the empty keyword defaults.
    return kKeywordDefaults;
}
