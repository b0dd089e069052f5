/*
 * Takes CSV text the whole way into a catalogue: readCsv makes a table, a mapping gives each
 * column a field, importCsv streams the rows into a batch, and commit moves the batch into the
 * document. The table helper keeps the text in the fixture so that run can stream the same bytes
 * again. Rows that break a rule are collected in the batch with their reason while the others go
 * on. Where the import is stopped or the catalogue would overflow, the tests expect the document's
 * count and modified flag to stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "importer/CsvImport.h"
#include "importer/ImportFixture.h"

namespace {

class CsvImportTest : public ImportFixture {
protected:
    // Has to be called before run, which streams the text stored here. A second call replaces that
    // text, so a table belongs to the latest one only.
    CsvTable table(const std::string& text) {
        text_ = text;
        CsvTable t;
        std::string problem;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_EQ(readCsv(text_, t, problem), CsvStatus::Ok) << problem;
        return t;
    }

    // The rows of the text the table was read from, streamed into the batch.
    bool run(const CsvTable& t, const CsvMapping& mapping, ImportBatch& batch, const ImportProgress& progress) {
        // Returns false without a failure only for a cancelled import; any other status than Ok
        // fails the test and shows the problem.
        MemorySource source(text_);
        const CsvImportResult result = importCsv(source, t, mapping, batch, progress);
        EXPECT_TRUE(result.status == CsvStatus::Ok || result.status == CsvStatus::Cancelled) << result.problem;
        return result.status == CsvStatus::Ok;
    }

    // Keeps the order of the ids, so a test can compare the names with the order in the cell.
    std::vector<std::string> namesOf(const TNMediaKategorie& list, const TNIdList& ids) {
        std::vector<std::string> names;
        for (const int32_t id : ids) names.push_back(cp1250::toUtf8(list.at(list.indexOfId(id)).name));
        return names;
    }

    std::string text_;
};

TEST_F(CsvImportTest, GuessesTheExportsColumnsAndOurOwnNames) {
    // The first heading is empty and is still expected to become Typ; the cell under it holds
    // VIDEO. "Genre", the lower-case "kód" and "Zeme" without its accent are recognised too, while
    // "Orig." and "Půjčeno" stay unmapped as Nic.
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
    // Fields go to columns by position, 14 for 14, so the short headings above play no part.
    mapping.columns = {F::Typ,   F::NazevAPuvodni, F::Interpret, F::Rok,       F::Jazyk, F::Zeme,      F::Poznamka,
                       F::Popis, F::Kod,           F::EAN,       F::Hodnoceni, F::Cena,  F::Kategorie, F::KlicovaSlova};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    // Checked before the commit so that a refused row shows its reason; front() is only evaluated
    // when the list is not empty.
    ASSERT_TRUE(batch.refused().empty()) << batch.refused().front().reason;
    ASSERT_EQ(batch.commit(doc), ImportBatch::CommitResult::Added);
    ASSERT_EQ(doc.list.count(), 1);
    const TNMediaItem& r = doc.list.record(0);
    // The word "film" gives kind 2, and the record then has its video part.
    EXPECT_EQ(r.Typ, 2);
    EXPECT_NE(r.video(), nullptr);
    EXPECT_GT(r.ID, 0);
    // One cell fills two fields: the line before the break is the title, the line after it the
    // original title.
    EXPECT_EQ(r.Nazev, cz("Pelíšky"));
    EXPECT_EQ(r.PuvodniNazev, cz("Cosy Dens"));
    EXPECT_EQ(r.Interpret, cz("Jan Hřebejk"));
    EXPECT_EQ(r.DatumVydani.year, 1999);
    EXPECT_EQ(r.Jazyk, cz("čeština"));
    EXPECT_EQ(r.ZemePuvodu, cz("Česko"));
    // A lone line feed in the cell is stored as a carriage return and a line feed.
    EXPECT_EQ(r.Poznamka, cz("první\r\ndruhá"));
    EXPECT_EQ(r.Popis, cz("děj"));
    EXPECT_EQ(r.Kod, cz("A-1"));
    EXPECT_EQ(r.EAN, cz("859"));
    EXPECT_EQ(r.Hodnoceni, 80);
    // The price is held in hundredths: "199,9 Kč" is 199.90, so 19990. The decimal comma and the
    // currency are both accepted.
    EXPECT_EQ(r.PorizovaciCena, 19990);
    // The cell "Komedie; Drama " is split at the semicolon and the spaces around the names are
    // dropped.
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
    // "Nová" in the first row and "nová" in the second differ only in case and make one category,
    // so the list grows by one and both records share its id.
    EXPECT_EQ(doc.list.kategorie.list.count(), before + 1);
    EXPECT_EQ(doc.list.record(0).Kategorie.front(), existingId);
    EXPECT_EQ(doc.list.record(1).Kategorie, TNIdList{doc.list.record(0).Kategorie.back()});
}

TEST_F(CsvImportTest, RefusesWhatTheFileCannotHoldWithTheReason) {
    // The first row is good and each later one breaks a single rule, so each has exactly one
    // reason. K1 is used twice within the text itself, which shows that codes are compared with
    // rows already in the batch. The price 655.36 is one hundredth over the limit of 655,35.
    const CsvTable t = table(
        "typ,n,r,h,c,k,kat\n"
        "AUDIO,dobrý,2000,50,1,K1,Vlastní žánr\n"
        "AUDIO,rok,10000,,,,Nikdy\n"
        "AUDIO,hodnocení,,101,,,\n"
        "AUDIO,cena,,,655.36,,\n"
        "AUDIO,kód,,,,K1,\n"
        "DISK,typ,,,,,\n"
        "AUDIO,navíc,,,,,,x\n"
        "AUDIO,\"dva\nřádky\",,,,,\n");
    using F = ImportField;
    const CsvMapping mapping{{F::Typ, F::Nazev, F::Rok, F::Hodnoceni, F::Cena, F::Kod, F::Kategorie}, 0};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    EXPECT_EQ(batch.recordCount(), 1);
    // Rows are counted as lines of the text with the header as 1, so the first refused row is 3.
    // For the title with a line break only its first line, "dva", is kept to name the row.
    const std::vector<RefusedRow> expected = {
        {3, "Rok vydání: musí být celé číslo od 0 do 9999", "rok"},
        {4, "Hodnocení (%): musí být číslo od 0 do 100", "hodnocení"},
        {5, "Pořizovací cena: je vyšší než 655,35 Kč, víc soubor neuloží", "cena"},
        {6, "Kód (označení): označení už má jiný záznam", "kód"},
        {7, "typ záznamu není AUDIO, VIDEO ani KNIHA", "typ"},
        {8, "řádek má 8 polí, záhlaví jen 7", "navíc"},
        {9, "Název: text nesmí mít více řádků", "dva"},
    };
    // The sizes have to match before the loop, which indexes both lists with one counter.
    ASSERT_EQ(batch.refused().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(batch.refused()[i].row, expected[i].row);
        EXPECT_EQ(batch.refused()[i].reason, expected[i].reason);
        EXPECT_EQ(batch.refused()[i].title, expected[i].title);
    }
    // The refused row's category was not created.
    EXPECT_EQ(batch.newCategories(), 1);
}

TEST_F(CsvImportTest, ForeignLettersAndLongTextsAreKeptAsNearAsTheFieldAllows) {
    const std::string longTitle(300, 'x');
    // The text is 65534 letters, a line break and one more letter. A limit of 65535 falls within
    // the break once it is stored as two characters, so 65534 letters remain.
    const std::string longNote = std::string(65534, 'n') + "\n";
    const CsvTable t = table(
        "n;i;kat;p\n"
        "Sněhulák;Jo Nesbø;Krimi;\n"
        "Lakomec;Molière;Drama;\n"
        "Netopýr;Jo Nesbø;Krimi;\n"
        "Babel;Alejandro González Iñárritu;;\n"
        "Ágætis byrjun;Sigur Rós;Post-rock;\n"
        "Жизнь;;Pohádky;\n"
        "\"„Tři“ – muži…\";;;\n" +
        longTitle + ";;;\"" + longNote + "x\"\n");
    using F = ImportField;
    const CsvMapping mapping{{F::Nazev, F::Interpret, F::Kategorie, F::Poznamka}, 3};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    EXPECT_TRUE(batch.refused().empty());
    ASSERT_EQ(batch.recordCount(), 8);
    // Batch records count from 0 while rows count from 2. Letters that Windows-1250 lacks get a
    // near spelling, as ø becomes o, but the á in "González" is in the code page and stays.
    const std::vector<std::string> interprets = {"Jo Nesbo", "Moliere", "Jo Nesbo", "Alejandro González Inárritu",
                                                 "Sigur Rós"};
    for (size_t i = 0; i < interprets.size(); ++i)
        EXPECT_EQ(cp1250::toUtf8(batch.record(static_cast<int32_t>(i)).Interpret), interprets[i]);
    EXPECT_EQ(cp1250::toUtf8(batch.record(4).Nazev), "Ágaetis byrjun");
    // Cyrillic is written out in Latin letters, where one letter may become two characters or an
    // apostrophe.
    EXPECT_EQ(cp1250::toUtf8(batch.record(5).Nazev), "Žizn'");
    EXPECT_EQ(cp1250::toUtf8(batch.record(6).Nazev), "„Tři“ – muži…");  // Windows-1250 holds these
    EXPECT_EQ(batch.record(7).Nazev.view(), std::string(255, 'x'));
    // The note is cut before its line break, never inside it.
    EXPECT_EQ(batch.record(7).Poznamka.view(), std::string(65534, 'n'));

    struct Change {
        int row;
        std::string title;
        std::string from;
        std::string to;
        // Zero means that letters were replaced; otherwise it is the length limit the text was cut
        // to.
        size_t cutTo;
    };
    // Row 4 is absent although it holds "Jo Nesbø" too: a replacement already reported for row 2
    // is not listed again. Row 9 appears twice because both its title and its note were cut.
    const std::vector<Change> expected = {
        {2, "Sněhulák", "Jo Nesbø", "Jo Nesbo", 0},
        {3, "Lakomec", "Molière", "Moliere", 0},
        {5, "Babel", "Alejandro González Iñárritu", "Alejandro González Inárritu", 0},
        {6, "Ágætis byrjun", "Ágætis byrjun", "Ágaetis byrjun", 0},
        {7, "Жизнь", "Жизнь", "Žizn'", 0},
        {9, longTitle, longTitle, std::string(255, 'x'), 255},
        {9, longTitle, longNote + "x", "", 65535},
    };
    const auto& changed = batch.changedValues();
    ASSERT_EQ(changed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changed[i].row, expected[i].row) << i;
        EXPECT_EQ(changed[i].title, expected[i].title) << i;
        EXPECT_EQ(changed[i].change.from, expected[i].from) << i;
        // A cut is checked by its limit alone; the expected text of the note is left empty.
        if (expected[i].cutTo == 0) {
            EXPECT_EQ(changed[i].change.to, expected[i].to) << i;
        }
        EXPECT_EQ(changed[i].change.cutTo, expected[i].cutTo) << i;
    }
}

TEST_F(CsvImportTest, ARowRefusedForItsKeywordCreatesNoCategory) {
    // The category column comes before the keyword that fails, so a category counted as soon as
    // its cell was read would show up here.
    const CsvTable t = table("n;kat;kl\na;Nový žánr;\"dva\nřádky\"\n");
    CsvMapping mapping{{ImportField::Nazev, ImportField::Kategorie, ImportField::KlicovaSlova}, 1};
    ImportBatch batch(doc);
    ASSERT_TRUE(run(t, mapping, batch, {}));
    ASSERT_EQ(batch.refused().size(), 1u);
    EXPECT_EQ(batch.refused()[0].reason, "Klíčová slova (oddělená středníkem): text nesmí mít více řádků");
    EXPECT_EQ(batch.newCategories(), 0);
}

TEST_F(CsvImportTest, TheKindComesFromTheChoiceWhenNoCellGivesIt) {
    const CsvTable t = table("typ;n\n;kniha bez typu\nhudba;album\n");
    // The 3 is the kind for rows whose cell is empty. "hudba" in the second row gives 1 and wins
    // over it.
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
        // The first call returns true and the second false, which stops the import, so the 1200
        // rows have to be enough for two calls. Progress is measured in bytes of the text, not in
        // rows.
        EXPECT_FALSE(run(t, mapping, batch, [&calls, &text](int64_t done, int64_t total) {
            EXPECT_EQ(total, static_cast<int64_t>(text.size()));
            EXPECT_LE(done, total);
            return ++calls < 2;
        }));
    }
    EXPECT_EQ(doc.list.count(), 0);
    EXPECT_FALSE(doc.list.modified);

    // 99000 records and 1200 more make 100200, over the limit of 100000.
    ASSERT_TRUE(doc.list.resize(99000));
    // Cleared after the resize, so that a set flag at the end could only come from the import.
    doc.list.modified = false;
    ImportBatch batch(doc);
    // Reading the rows still succeeds; the limit is only met at the commit, which then adds none
    // of them.
    ASSERT_TRUE(run(t, mapping, batch, {}));
    EXPECT_EQ(batch.commit(doc), ImportBatch::CommitResult::TooManyRecords);
    EXPECT_EQ(doc.list.count(), 99000);
    EXPECT_FALSE(doc.list.modified);
}

}  // namespace
