/*
 * Builds a made-up film catalogue from short Czech word lists and a seeded random generator. One
 * Dice object is passed through all the helpers, so each value depends on the draws before it, and
 * adding or moving a draw changes everything after it. The helpers put text together in UTF-8 and
 * convert it with cz at the end. The document is made new first, because the genres are taken from
 * its own category list.
 */
#include "VideoCollection.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"

namespace {

// Some entries are two words, so a title can have more words than the entries drawn for it.
constexpr std::array<std::string_view, 24> kTitleWords = {
    "Návrat", "noci",   "Poslední", "léto",   "Tajemství", "řeky",  "Cesta",  "domů",
    "Stíny",  "města",  "Zimní",    "příběh", "Ztracený",  "ráj",   "Hvězdy", "nad údolím",
    "Dům",    "u lesa", "Velká",    "loupež", "Kouzelný",  "zámek", "Modrá",  "hodina"};
constexpr std::array<std::string_view, 16> kFirstNames = {"Jan",    "Petr",  "Eva",    "Marie", "Tomáš", "Lucie",
                                                          "Karel",  "Jana",  "Jiří",   "Anna",  "Pavel", "Tereza",
                                                          "Martin", "Klára", "Ondřej", "Věra"};
constexpr std::array<std::string_view, 16> kSurnames = {
    "Novák", "Svoboda", "Dvořák",  "Černý", "Procházka", "Kučera", "Veselý", "Horák",
    "Němec", "Marek",   "Pokorný", "Král",  "Růžička",   "Beneš",  "Fiala",  "Sedláček"};
constexpr std::array<std::string_view, 6> kCountries = {"Česko", "Slovensko",      "Francie",
                                                        "USA",   "Velká Británie", "Itálie"};
constexpr std::string_view kNoteWords[] = {"koupeno",   "v",       "antikvariátu", "dárek", "od",     "babičky",
                                           "pěkný",     "obal",    "titulky",      "české", "viděno", "dvakrát",
                                           "doporučit", "Pavlovi", "sběratelská",  "edice", "s",      "bonusy"};

class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    uint32_t between(uint32_t low, uint32_t high) {
        // Both bounds are included. The standard fixes the engine's numbers but not how the
        // distribution maps them, so another standard library may give a different catalogue for
        // the same seed.
        return std::uniform_int_distribution<uint32_t>(low, high)(engine_);
    }
    template <class Words>
    std::string_view pick(const Words& words) {
        // The upper bound is included, hence the minus one; the list must not be empty.
        return words[between(0, static_cast<uint32_t>(std::size(words) - 1))];
    }

private:
    std::mt19937 engine_;
};

TNString person(Dice& dice) {
    return cz(std::string(dice.pick(kFirstNames)) + ' ' + std::string(dice.pick(kSurnames)));
}

TNString title(Dice& dice) {
    std::string utf8(dice.pick(kTitleWords));
    // Adds none to three entries to the first, and the number is drawn once, before the loop.
    for (uint32_t n = dice.between(0, 3); n > 0; --n) utf8 += ' ' + std::string(dice.pick(kTitleWords));
    return cz(utf8);
}

// Stops at the first word that brings the text to 200 bytes or more. These are UTF-8 bytes, and
// accented letters take two, so there are fewer characters than bytes.
TNString note(Dice& dice) {
    std::string utf8;
    while (utf8.size() < 200) utf8 += std::string(utf8.empty() ? "" : " ") + std::string(dice.pick(kNoteWords));
    return cz(utf8);
}

void giveCast(TNMediaVideo& film, Dice& dice) {
    const auto members = static_cast<int32_t>(dice.between(3, 5));
    film.Postavy.resize(members);
    for (int32_t i = 0; i < members; ++i) {
        TNMediaVideoPostava& member = film.Postavy[i];
        member.Herec = person(dice);
        member.Postava = cz(std::string(dice.pick(kFirstNames)));
        // The first two members have the leading roles, so a cast of three has one other.
        member.HlavniRole = i < 2;
        member.Typ = static_cast<int32_t>(dice.between(0, 3));
    }
}

}  // namespace

void generateVideoCollection(CatalogueDocument& doc, int32_t records, uint32_t seed) {
    doc.makeNew();
    Dice dice(seed);
    const ValueList& genres = doc.list.kategorie.list;
    for (int32_t i = 0; i < records; ++i) {
        const int32_t index = doc.list.addRecord(media_enums::kVideo);
        // When no record can be added, the catalogue keeps the films made so far but gets no owner
        // or name.
        if (index < 0) return;
        TNMediaItem& item = doc.list.record(index);
        item.Nazev = title(dice);
        item.Interpret = person(dice);
        item.DatumVydani.year = static_cast<uint16_t>(dice.between(1950, 2026));
        item.ZemePuvodu = cz(std::string(dice.pick(kCountries)));
        item.Jazyk = cz("čeština");
        // Ratings go from 0 to 100 in steps of ten.
        item.Hodnoceni = static_cast<int32_t>(dice.between(0, 10) * 10);
        item.Poznamka = note(dice);
        // Without genres the upper bound would be -1, a huge number once unsigned. A film given
        // two genres may draw the same one twice.
        if (genres.count() > 0) {
            item.setCategoryCount(static_cast<int32_t>(dice.between(1, 2)));
            for (int32_t& id : item.Kategorie)
                id = genres.idAt(static_cast<int32_t>(dice.between(0, genres.count() - 1)));
        }
        // The record was added as a video, which is why its video part is used without a test.
        TNMediaVideo& film = *item.video();
        film.Delka = static_cast<int32_t>(dice.between(75, 180));
        giveCast(film, dice);
        film.Media.resize(1);
        film.Media[0].Typ = static_cast<int32_t>(dice.between(4, 6));  // DVD, MP3 DVD or Blu-ray
        film.Media[0].Oznaceni = cz("Disk " + std::to_string(i + 1));
    }
    doc.list.owner = cz("Eliška Nováková");
    doc.list.name = cz("Filmotéka");
}
