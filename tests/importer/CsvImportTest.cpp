#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "importer/CsvImport.h"
#include "importer/ImportFixture.h"

namespace {

class CsvImportTest : public ImportFixture {
protected:
    CsvTable table(const std::string& text) {
        text_ = text;
        CsvTable t;
        std::string problem;
        EXPECT_EQ(readCsv(text_, t, problem), CsvStatus::Ok) << problem;
        return t;
    }

    // The rows of the text the table was read from, streamed into the batch.
    bool run(const CsvTable& t, const CsvMapping& mapping, ImportBatch& batch, const ImportProgress& progress) {
        MemorySource source(text_);
        const CsvImportResult result = importCsv(source, t, mapping, batch, progress);
        EXPECT_TRUE(result.status == CsvStatus::Ok || result.status == CsvStatus::Cancelled) << result.problem;
        return result.status == CsvStatus::Ok;
    }

    std::vector<std::string> namesOf(const TNMediaKategorie& list, const TNIdList& ids) {
        std::vector<std::string> names;
        for (const int32_t id : ids) names.push_back(cp1250::toUtf8(list.at(list.indexOfId(id)).name));
        return names;
    }

    std::string text_;
};

TEST_F(CsvImportTest, GuessesTheExportsColumnsAndOurOwnNames) {
    const CsvTable t =
        table(",Název/Původní,Interpret,Rok,Orig.,Hodnocení,Půjčeno,Genre,kód,Zeme\nVIDEO,a,b,1,,,,,,\n");
    const CsvMapping mapping = guessCsvMapping(t);
    using F = ImportField;
    EXPECT_EQ(mapping.columns, (std::vector<F>{F::Typ, F::NazevAPuvodni, F::Interpret, F::Rok, F::Nic, F::Hodnoceni,
                                               F::Nic, F::Kategorie, F::Kod, F::Zeme}));
}

TEST_F(CsvImportTest, FillsEveryMappedField) {
    const CsvTable t = table(
        "typ;n;i;r;j;z;p;o;k;e;h;c;kat;kl\n"
        "film;\"Pelíšky\nCosy Dens\";Jan Hřebejk;1999;čeština;Česko;\"první\ndruhá\";děj;A-1;859;80 %;199,9 Kč;"
        "\"Komedie; Drama \";\"léto;zima\"\n");
    CsvMapping mapping;
    using F = ImportField;
    mapping.columns = {F::Typ,   F::NazevAPuvodni, F::Interpret, F::Rok,       F::Jazyk, F::Zeme,      F::Poznamka,
                       F::Popis, F::Kod,           F::EAN,       F::Hodnoceni, F::Cena,  F::Kategorie, F::KlicovaSlova};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    ASSERT_TRUE(batch.refused().empty()) << batch.refused().front().reason;
    ASSERT_EQ(batch.commit(doc), ImportBatch::CommitResult::Added);
    ASSERT_EQ(doc.list.count(), 1);
    const TNMediaItem& r = doc.list.record(0);
    EXPECT_EQ(r.Typ, 2);
    EXPECT_NE(r.video(), nullptr);
    EXPECT_GT(r.ID, 0);
    EXPECT_EQ(r.Nazev, cz("Pelíšky"));
    EXPECT_EQ(r.PuvodniNazev, cz("Cosy Dens"));
    EXPECT_EQ(r.Interpret, cz("Jan Hřebejk"));
    EXPECT_EQ(r.DatumVydani.year, 1999);
    EXPECT_EQ(r.Jazyk, cz("čeština"));
    EXPECT_EQ(r.ZemePuvodu, cz("Česko"));
    EXPECT_EQ(r.Poznamka, cz("první\r\ndruhá"));
    EXPECT_EQ(r.Popis, cz("děj"));
    EXPECT_EQ(r.Kod, cz("A-1"));
    EXPECT_EQ(r.EAN, cz("859"));
    EXPECT_EQ(r.Hodnoceni, 80);
    EXPECT_EQ(r.PorizovaciCena, 19990);
    EXPECT_EQ(namesOf(doc.list.kategorie.list, r.Kategorie), (std::vector<std::string>{"Komedie", "Drama"}));
    EXPECT_EQ(r.Keywords.size(), 2u);
    EXPECT_TRUE(doc.list.modified);
}

TEST_F(CsvImportTest, ExistingCategoriesAreReusedAndNewOnesAddedOnce) {
    const int32_t before = doc.list.kategorie.list.count();
    const TNString existing = doc.list.kategorie.list.at(0).name;
    const int32_t existingId = doc.list.kategorie.list.at(0).identifier;
    const CsvTable t = table("n,kat\na,\"" + cp1250::toUtf8(existing) + ";Nová\"\nb,nová\n");
    CsvMapping mapping{{ImportField::Nazev, ImportField::Kategorie}, 1};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    ASSERT_EQ(batch.commit(doc), ImportBatch::CommitResult::Added);
    ASSERT_EQ(doc.list.count(), 2);
    EXPECT_EQ(doc.list.kategorie.list.count(), before + 1);
    EXPECT_EQ(doc.list.record(0).Kategorie.front(), existingId);
    EXPECT_EQ(doc.list.record(1).Kategorie, TNIdList{doc.list.record(0).Kategorie.back()});
}

TEST_F(CsvImportTest, RefusesWhatTheFileCannotHoldWithTheReason) {
    const std::string longName(256, 'x');
    const CsvTable t = table(
        "typ,n,r,h,c,k,kat\n"
        "AUDIO,dobrý,2000,50,1,K1,Vlastní žánr\n"
        "AUDIO,Жизнь,,,,,Nikdy\n"
        "AUDIO," +
        longName +
        ",,,,,\n"
        "AUDIO,rok,10000,,,,\n"
        "AUDIO,hodnocení,,101,,,\n"
        "AUDIO,cena,,,655.36,,\n"
        "AUDIO,kód,,,,K1,\n"
        "DISK,typ,,,,,\n"
        "AUDIO,navíc,,,,,,x\n");
    using F = ImportField;
    const CsvMapping mapping{{F::Typ, F::Nazev, F::Rok, F::Hodnoceni, F::Cena, F::Kod, F::Kategorie}, 0};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    EXPECT_EQ(batch.recordCount(), 1);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "Název: text obsahuje znak, který nelze uložit v kódování Windows-1250"},
        {4, "Název: text je delší než 255 znaků"},
        {5, "Rok vydání: musí být celé číslo od 0 do 9999"},
        {6, "Hodnocení (%): musí být celé číslo od 0 do 100"},
        {7, "Pořizovací cena: je vyšší než 655,35 Kč, víc soubor neuloží"},
        {8, "Kód (označení): označení už má jiný záznam"},
        {9, "typ záznamu není AUDIO, VIDEO ani KNIHA"},
        {10, "řádek má 8 polí, záhlaví jen 7"},
    };
    ASSERT_EQ(batch.refused().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(batch.refused()[i].row, expected[i].first);
        EXPECT_EQ(batch.refused()[i].reason, expected[i].second);
    }
    // The refused row's category was not created.
    EXPECT_EQ(batch.newCategories(), 1);
}

TEST_F(CsvImportTest, ARowRefusedForItsKeywordCreatesNoCategory) {
    const CsvTable t = table("n;kat;kl\na;Nový žánr;Жизнь\n");
    CsvMapping mapping{{ImportField::Nazev, ImportField::Kategorie, ImportField::KlicovaSlova}, 1};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    ASSERT_EQ(batch.refused().size(), 1u);
    EXPECT_EQ(batch.refused()[0].reason,
              "Klíčová slova (oddělená středníkem): text obsahuje znak, který nelze uložit v kódování Windows-1250");
    EXPECT_EQ(batch.newCategories(), 0);
}

TEST_F(CsvImportTest, TheKindComesFromTheChoiceWhenNoCellGivesIt) {
    const CsvTable t = table("typ;n\n;kniha bez typu\nhudba;album\n");
    CsvMapping mapping{{ImportField::Typ, ImportField::Nazev}, 3};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    ASSERT_EQ(batch.recordCount(), 2);
    EXPECT_EQ(batch.record(0).Typ, 3);
    EXPECT_EQ(batch.record(1).Typ, 1);
}

TEST_F(CsvImportTest, NothingIsAddedWhenStoppedOrBeyondTheRecordLimit) {
    std::string text = "n\n";
    for (int i = 0; i < 1200; ++i) text += "r" + std::to_string(i) + "\n";
    const CsvTable t = table(text);
    CsvMapping mapping{{ImportField::Nazev}, 1};
    {
        ImportBatch batch(doc);
        int calls = 0;
        EXPECT_FALSE(run(t, mapping, batch, [&calls, &text](int64_t done, int64_t total) {
            EXPECT_EQ(total, static_cast<int64_t>(text.size()));
            EXPECT_LE(done, total);
            return ++calls < 2;
        }));
    }
    EXPECT_EQ(doc.list.count(), 0);
    EXPECT_FALSE(doc.list.modified);

    ASSERT_TRUE(doc.list.resize(99000));
    doc.list.modified = false;
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    EXPECT_EQ(batch.commit(doc), ImportBatch::CommitResult::TooManyRecords);
    EXPECT_EQ(doc.list.count(), 99000);
    EXPECT_FALSE(doc.list.modified);
}

}  // namespace
