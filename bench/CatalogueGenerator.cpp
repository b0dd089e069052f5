/*
 * Builds a catalogue whose records are random in their details but carry readable Czech titles,
 * artists and notes. One generator, seeded once, supplies the record contents, the words and the
 * choice of thumbnails, so the order of the draws is part of the result: adding, dropping or
 * moving one changes all that follows. The cover pictures are encoded once per run and then handed
 * out to records repeatedly, which keeps JPEG work out of the record loop.
 */
#include "CatalogueGenerator.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CoverArt.h"
#include "core/Cp1250.h"
#include "support/RandomRecords.h"

namespace {

constexpr std::array<std::string_view, 24> kWords = {
    "píseň",    "léto",  "noc",   "příběh", "cesta", "řeka", "svět",  "hvězdy", "zámek", "ztracený", "dlouhá", "stará",
    "kouzelná", "černý", "modrý", "město",  "zima",  "dítě", "láska", "kniha",  "hudba", "domov",    "Šumava", "Praha"};

// Record lengths as people fill them: short names, a paragraph of notes at most.
constexpr RandomRecordSizes kSizes = {.minItems = 0,
                                      .maxText = 20,
                                      .maxLongText = 200,
                                      .maxIds = 4,
                                      .maxCovers = 1,
                                      .maxThumbnailBytes = 0,
                                      .maxMedia = 2,
                                      .maxTracks = 12,
                                      .maxCast = 10,
                                      .maxChapters = 12};

class CzechText {
public:
    explicit CzechText(RandomRecords& random) : random_(random) {}

    // The difference of the bounds is unsigned, so maxWords must not be below minWords or it would
    // wrap to a huge count. A minimum of 0 can give an empty text, as some notes are.
    TNString words(uint32_t minWords, uint32_t maxWords) {
        std::string utf8;
        const uint32_t n = minWords + random_.upTo(maxWords - minWords);
        for (uint32_t i = 0; i < n; ++i) {
            if (i) utf8 += ' ';
            utf8 += kWords[random_.upTo(kWords.size() - 1)];
        }
        return cz(utf8);
    }

private:
    RandomRecords& random_;
};

void giveThumbnail(TNMediaItem& item, const std::vector<TNString>& thumbnails, RandomRecords& random) {
    // A random record may come without a cover; one is added only then, so an existing cover keeps
    // its other fields.
    if (item.Obaly.count() == 0) item.Obaly.resize(1);
    item.Obaly[0].Nahled = thumbnails[random.upTo(static_cast<uint32_t>(thumbnails.size() - 1))];
}

}  // namespace

void generateCatalogue(CatalogueDocument& doc, int32_t records, uint32_t seed) {
    doc.makeNew();
    RandomRecords random(seed, kSizes);
    CzechText czech(random);
    const std::vector<TNString> thumbnails = coverThumbnails(seed);
    for (int32_t i = 0; i < records; ++i) {
        const int32_t typ = static_cast<int32_t>(1 + i % 3);
        const int32_t index = doc.list.addRecord(typ);
        if (index < 0) return;
        TNMediaItem& item = doc.list.record(index);
        // The random record overwrites the whole item, so the ID the list gave is saved first and
        // put back after.
        const int32_t id = item.ID;
        item = random.record(typ);
        item.ID = id;
        item.Smazano = false;
        item.NaSeznamuPrani = random.upTo(19) == 0;  // a collection, not a wish list
        item.Nazev = czech.words(1, 5);
        item.Interpret = czech.words(1, 3);
        item.Poznamka = czech.words(0, 30);
        if (random.upTo(9) == 0) giveThumbnail(item, thumbnails, random);
    }
    doc.list.owner = cz("Eliška Nováková");
    doc.list.name = cz("Moje sbírka");
}
