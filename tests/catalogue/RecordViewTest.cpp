// A record read through its stored bytes must show exactly what the whole record holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBytes.h"
#include "catalogue/MediaEnums.h"
#include "catalogue/RecordFields.h"
#include "catalogue/RecordView.h"
#include "support/RandomRecords.h"
#include "support/TNDatumCasPrinter.h"

namespace {

using namespace media_enums;

// Compares every way of asking the view with the record's own fields, then copies the view into a
// whole record to cover what has no check of its own. It takes any RecordView, so the same checks
// serve a view over bytes and one over a record.
void expectSameRecord(const RecordView& stored, const TNMediaItem& m) {
    EXPECT_EQ(stored.ID(), m.ID);
    EXPECT_EQ(stored.Smazano(), m.Smazano);
    EXPECT_EQ(stored.NaSeznamuPrani(), m.NaSeznamuPrani);
    EXPECT_EQ(stored.Vytvoreno(), m.Vytvoreno);
    EXPECT_EQ(stored.Zmeneno(), m.Zmeneno);
    EXPECT_EQ(stored.Typ(), m.Typ);
    EXPECT_EQ(stored.MamShlednuto(), m.MamShlednuto);
    EXPECT_EQ(stored.DatumPorizeni(), m.DatumPorizeni);
    EXPECT_EQ(stored.PorizovaciCena(), m.PorizovaciCena);
    EXPECT_EQ(stored.DatumVydani(), m.DatumVydani);
    EXPECT_EQ(stored.Original(), m.Original);
    EXPECT_EQ(stored.PovolitOdeslaniNaInternet(), m.PovolitOdeslaniNaInternet);
    EXPECT_EQ(stored.Hodnoceni(), m.Hodnoceni);
    EXPECT_EQ(stored.IDZaznamu(), m.IDZaznamu);
    EXPECT_EQ(stored.StavOdeslani(), m.StavOdeslani);
    EXPECT_EQ(stored.Pujceno(), m.Pujceno);
    EXPECT_EQ(stored.IDPujcky(), m.IDPujcky);
    EXPECT_EQ(stored.Pujcovne(), m.Pujcovne);
    EXPECT_EQ(stored.coverCount(), m.Obaly.count());
    EXPECT_EQ(stored.Obaly(), m.Obaly);
    std::vector<TNString> files;
    for (int32_t i = 0; i < m.Obaly.count(); ++i) files.push_back(m.Obaly[i].Soubor);
    EXPECT_EQ(stored.coverFiles(), files);
    // Every text of the table, by its member, both ways of asking.
    std::string scratch;
    // Walking the field table means that a text added there is checked without a change here. The
    // table also holds fields of other types, and text() is asked only for TNString members, hence
    // the compile-time test.
    fields::forEach(record_fields::kItem, [&](const auto& f) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(f)>::ValueType, TNString>) {
            EXPECT_EQ(stored.text(f.member), m.*f.member) << f.about.dump;
            // One scratch string serves all calls, so each result is compared before the next call
            // can overwrite it.
            EXPECT_EQ(stored.text(f.member, scratch), (m.*f.member).view()) << f.about.dump;
        }
    });
    TNMediaItem whole;
    ASSERT_TRUE(stored.copyTo(whole));
    EXPECT_EQ(whole, m);
}

TEST(RecordView, StoredBytesShowWhatTheWholeRecordHolds) {
    RandomRecords random(77, {.maxCovers = 3, .maxThumbnailBytes = 64});
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        TNMediaItem m = random.record(i % 4);
        // The first such record has loan identifier 0, which must stay distinct from -1, the value
        // for none.
        if (i % 3 == 0) {  // lent records keep their loan's identifier
            m.Pujceno = true;
            m.IDPujcky = i;
        }
        // A span does not own its data, so the bytes are kept in a named vector that outlives the
        // view.
        const std::vector<uint8_t> bytes = bytesOf(m);
        expectSameRecord(RecordView(std::span<const uint8_t>(bytes)), m);
        expectSameRecord(RecordView(m), m);
    }
}

// Each field holds a word of its own, so a field missing from a scope changes the answer. The
// whole record's search gives the expected result, and both sides must agree even where nothing is
// found.
TEST(RecordView, SearchLooksInTheSameTextsAsTheWholeRecord) {
    TNMediaItem m;
    m.setType(kVideo);
    m.Nazev = "Nazev";
    m.PuvodniNazev = "Puvodni";
    m.Interpret = "Interpret";
    m.Popis = "Popis";
    m.Poznamka = "Poznamka";
    m.Jazyk = "Jazyk";
    m.ZemePuvodu = "Zeme";
    // "kod" occurs only here and so must not be found, while "zeme" may match only through
    // ZemePuvodu.
    m.Kod = "zeme-kod";  // not a search scope
    const std::vector<uint8_t> bytes = bytesOf(m);
    const RecordView stored{std::span<const uint8_t>(bytes)};
    for (const char* word : {"NAZEV", "puvodni", "interpret", "popis", "poznamka", "jazyk", "zeme", "kod", "x"}) {
        const FoldedSearch search(word);
        // The range goes one step past both ends of the scopes 0 to 7, where neither side may find
        // anything.
        for (int scope = -1; scope <= 8; ++scope)
            EXPECT_EQ(stored.containsText(search, scope), m.containsText(search, scope))
                << word << " in scope " << scope;
    }
}

}  // namespace
