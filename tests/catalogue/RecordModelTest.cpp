/*
 * Exercises the record in memory, without any bytes: its starting values, reset, change of type,
 * copying, list sizes and text search. Typ and the kind part belong together, and setType keeps
 * them in step by replacing the part. Most tests build an expected record and compare whole
 * records with ==, so a field that an operation forgets shows up without being named. Random
 * records supply filled fields, so leftovers become visible.
 */
#include <gtest/gtest.h>

#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaItem.h"
#include "core/Cp1250.h"
#include "support/RandomRecords.h"

namespace {

using namespace media_enums;

TEST(TNMediaItem, NewRecordHoldsTheNewRecordValues) {
    const TNMediaItem m;
    EXPECT_EQ(m.ID, 0);
    EXPECT_EQ(m.Typ, kNoKind);
    EXPECT_TRUE(m.PovolitOdeslaniNaInternet);
    EXPECT_EQ(m.StavOdeslani, 1);
    EXPECT_EQ(m.IDZaznamu, -1);
    EXPECT_EQ(m.IDPujcky, -1);
    // The reserved values start at 255, not zero, so a zero-filled record would not equal a new
    // one.
    EXPECT_EQ(m.reservedTriple, (std::array<uint32_t, 3>{255, 255, 255}));
    EXPECT_EQ(m.Vytvoreno, TNDatumCas{});
    EXPECT_EQ(m.DatumVydani, TNDatumCas{});
    EXPECT_FALSE(m.audio() || m.video() || m.kniha());
    EXPECT_TRUE(m.Obaly.empty());
}

TEST(TNMediaItem, ResetForgetsEverythingAndStampsNow) {
    RandomRecords random(11);
    TNMediaItem m = random.record(kVideo);
    // The fixed clock makes the stamped time known in advance, down to the millisecond.
    m.reset(
        FixedClock({.year = 2009, .month = 3, .day = 5, .hour = 10, .minute = 20, .second = 30, .millisecond = 400}));

    // Starting from a new record states the rule: apart from the dates set below, nothing of the
    // old video record may remain, its kind part included.
    TNMediaItem expected;
    expected.Vytvoreno = {
        .day = 5, .month = 3, .year = 2009, .hour = 10, .minute = 20, .second = 30, .millisecond = 400};
    // Only the date is taken from the clock; the time of day stays at its default, unlike in
    // Vytvoreno.
    expected.DatumPorizeni = {.day = 5, .month = 3, .year = 2009};
    expected.DatumVydani.year = 0;
    EXPECT_EQ(m, expected);
}

TEST(TNMediaItem, SettingTheTypeGivesAnEmptyPartOfThatKind) {
    struct Case {
        int32_t from, to;
    };
    // Setting kVideo on a video record is listed on purpose: the same type also empties the part.
    // Type 9 is kept as the type but has no part.
    for (const Case c : {Case{kVideo, kKniha}, Case{kVideo, kVideo}, Case{kAudio, kVideo}, Case{kKniha, kAudio},
                         Case{kVideo, kNoKind}, Case{kNoKind, kKniha}, Case{kAudio, 9}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // The seed differs for each pair, for example 23 for 2 to 3, and minItems gives the old
        // part list items that could be left behind.
        RandomRecords random(static_cast<uint32_t>(c.from * 10 + c.to), {.minItems = 1});
        TNMediaItem m = random.record(c.from);
        m.setType(c.to);
        EXPECT_EQ(m.Typ, c.to);
        // The three checks together allow one part at most, the one that matches the new type.
        EXPECT_EQ(m.audio() != nullptr, c.to == kAudio);
        EXPECT_EQ(m.video() != nullptr, c.to == kVideo);
        EXPECT_EQ(m.kniha() != nullptr, c.to == kKniha);
        if (m.audio()) {
            EXPECT_EQ(*m.audio(), TNMediaAudio{});
        }
        if (m.video()) {
            EXPECT_EQ(*m.video(), TNMediaVideo{});
        }
        if (m.kniha()) {
            EXPECT_EQ(*m.kniha(), TNMediaKniha{});
        }
    }
}

TEST(TNMediaItem, NewKindPartsHoldTheirDefaults) {
    const TNMediaVideo video;
    EXPECT_TRUE(video.Barevny);
    EXPECT_TRUE(video.ObsahujeMenu);
    EXPECT_EQ(video.NormaObrazu + video.FormatObrazu + video.KvalitaObrazu, 0);
    const TNMediaKniha book;
    EXPECT_EQ(book.CisloVydani, 1);
    EXPECT_EQ(book.PocetSvazku, 1);
    EXPECT_TRUE(book.Kapitoly.empty());
}

// ID and IDPujcky tie a record to its own place and loan, so a plain copy leaves the target's
// values and takes everything else.
TEST(TNMediaItem, CopyTakesTheIdentifiersOnlyWhenAsked) {
    for (const bool withIdentifiers : {false, true}) {
        SCOPED_TRACE(withIdentifiers);
        RandomRecords random(5, {.minItems = 1});
        TNMediaItem source = random.record(kVideo);
        source.ID = 7;
        source.Pujceno = true;
        source.IDPujcky = 11;
        TNMediaItem target = random.record(kKniha);
        target.ID = 99;
        target.IDPujcky = 55;

        ASSERT_TRUE(target.copyFrom(source, withIdentifiers));
        // The type and kind part come from the source too, so the target's book part has to give
        // way to a video part.
        TNMediaItem expected = source;
        // Without identifiers the target keeps 99 and 55; with them it takes 7 and 11.
        expected.ID = withIdentifiers ? 7 : 99;
        expected.IDPujcky = withIdentifiers ? 11 : 55;
        EXPECT_EQ(target, expected);

        // Deep: the copy's lists are its own.
        source.video()->Postavy[0].Herec = "changed";
        source.video()->Media[0].Stopy[0].Nazev = "changed";
        source.Obaly[0].Nahled = "changed";
        EXPECT_EQ(target, expected);
    }
}

// A copy that cleared the target first would lose the source here, as both are the same object.
TEST(TNMediaItem, CopyOntoItselfKeepsTheRecord) {
    RandomRecords random(6, {.minItems = 1});
    TNMediaItem m = random.record(kAudio);
    const TNMediaItem before = m;
    ASSERT_TRUE(m.copyFrom(m, false));
    EXPECT_EQ(m, before);
}

TEST(TNMediaItem, IdentifierCountsRefuseNegativeCounts) {
    TNMediaItem m;
    m.Kategorie = {4, 5};
    EXPECT_FALSE(m.setCategoryCount(-1));
    // A refused count must leave the identifiers alone, not empty the list.
    EXPECT_EQ(m.Kategorie, (TNIdList{4, 5}));
    EXPECT_TRUE(m.setCategoryCount(3));
    EXPECT_EQ(m.Kategorie.size(), 3u);
    EXPECT_TRUE(m.setKeywordCount(0));
    EXPECT_TRUE(m.Keywords.empty());
    TNMediaVideo video;
    EXPECT_FALSE(video.setRegionCount(-2));
    EXPECT_TRUE(video.setSubtitleCount(2));
    EXPECT_EQ(video.Titulky.size(), 2u);
}

TEST(TNMediaItem, ContainsTextSearchesTheChosenField) {
    TNMediaItem m;
    m.Nazev = "Hard Times";
    m.PuvodniNazev = cz("Tvrdé časy");
    m.Interpret = "The Band";
    m.Popis = "Hard Rock anthem";
    m.Poznamka = "signed copy";
    m.Jazyk = cz("česky");
    m.ZemePuvodu = "USA";

    // Selector 0 looks across the fields and 1 to 7 pick one, from Nazev to ZemePuvodu in the
    // order set above. So "rock" is found by 0 and 4 but not by 1. An empty text and the selectors
    // -1 and 8 find nothing, even where the word exists.
    struct Case {
        std::string_view text;
        int selector;
        bool found;
    };
    const Case cases[] = {
        {"rock", 0, true}, {"rock", 1, false}, {"rock", 4, true},   {"HARD", 1, true},         {"usa", 7, true},
        {"usa", 6, false}, {"band", 3, true},  {"signed", 5, true}, {"signed", 0, true},       {"times", 2, false},
        {"", 0, false},    {"hard", 8, false}, {"hard", -1, false}, {"Hard Times!", 1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(m.containsText(c.text, c.selector), c.found) << c.text << " @" << c.selector;

    // Only A-Z fold; accented letters must match as they are.
    EXPECT_TRUE(m.containsText(cz("časy").view(), 2));
    // E and S would fold, but the accented first letter does not, so the whole text fails to
    // match.
    EXPECT_FALSE(m.containsText(cz("ČES").view(), 6));
    EXPECT_TRUE(m.containsText(cz("čes").view(), 0));
}

}  // namespace
