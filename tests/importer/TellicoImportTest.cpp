/*
 * Runs Tellico collections through the importer and checks the records, refusals and reports that
 * come out. XML is zipped into an archive, opened by TellicoArchive and read by importTellico into
 * an ImportBatch; the document gets the records only when a test commits the batch. Some tests
 * therefore look at the batch and others at the document. Besides the mapping of fields for each
 * kind of collection, the tests cover values that do not fit, foreign and oversized archives, XML
 * entities and cancelling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "importer/ImportFixture.h"
#include "importer/TellicoImport.h"
#include "support/TellicoCollection.h"
#include "support/TempFolder.h"

namespace {

namespace tc = tellico_collection;

class TellicoImportTest : public ImportFixture {
protected:
    // The fixture of the base has to be set up first. A failed assertion here keeps the test body
    // from running, so no archive is written without a folder.
    void SetUp() override {
        ImportFixture::SetUp();
        ASSERT_TRUE(tmp.ok());
    }

    // The archive of the members, read back as the importer gets it.
    std::string zipped(const std::map<std::string, std::string>& members) {
        // Each call overwrites the same file; earlier contents live on only in the strings already
        // returned.
        const auto path = tmp / "c.tc";
        EXPECT_TRUE(tc::writeZip(path, members));
        return readFileBytes(path);
    }

    // The zipped bytes go into the fixture, not into a local, so they stay alive while
    // importTellico reads the archive after open. The batch belongs to the caller: importing twice
    // into one batch adds the second collection's records behind the first's. No progress callback
    // and no kind are passed, so tests that need either call importTellico themselves.
    TellicoImportResult importXml(const std::string& xml, ImportBatch& batch, const CoverSink& covers = {}) {
        bytes = zipped({{"tellico.xml", xml}});
        EXPECT_EQ(archive.open(bytes), TellicoArchive::OpenResult::Ok);
        return importTellico(archive, batch, {}, covers);
    }

    // Records hold category ids, and the names are in the document's own list, so the tests call
    // this after commit.
    std::string categoryName(int32_t id) const {
        const auto& list = doc.list.kategorie.list;
        return cp1250::toUtf8(list.at(list.indexOfId(id)).name);
    }

    TempFolder tmp;
    // Declared before archive and so destroyed after it.
    std::string bytes;
    TellicoArchive archive;
};

TEST_F(TellicoImportTest, AVideoEntryFillsItsRecord) {
    // The same entries produce the XML and the expected values, so the record is compared with
    // what was really written.
    auto entries = tc::videoEntries(6);
    ImportBatch batch(doc);
    const auto result = importXml(tc::videoXml(entries), batch);
    ASSERT_EQ(result.status, TellicoImportResult::Status::Done) << result.problem;
    ASSERT_EQ(batch.recordCount(), 6);
    ASSERT_TRUE(batch.refused().empty());
    // From here on the records are read from the document. It was empty before, so record 3 comes
    // from entry 3.
    ASSERT_EQ(batch.commit(doc), ImportBatch::CommitResult::Added);

    const TNMediaItem& r = doc.list.record(3);  // "Tom & Jerry <3 4": escaped text, a cast of three
    const tc::VideoEntry& e = entries[3];
    EXPECT_EQ(r.Typ, 2);
    EXPECT_EQ(cp1250::toUtf8(r.Nazev), "Tom & Jerry <3 4");
    EXPECT_EQ(r.DatumVydani.year, e.year);
    EXPECT_EQ(cp1250::toUtf8(r.Interpret), e.directors[0]);
    EXPECT_EQ(cp1250::toUtf8(r.ZemePuvodu), e.nationalities[0]);
    // The note's line break has to arrive as a carriage return and a line feed.
    EXPECT_EQ(r.Poznamka, cz("Koupeno v Praze\r\ndruhý řádek"));
    EXPECT_EQ(cp1250::toUtf8(r.Popis), e.plot);
    EXPECT_EQ(r.Hodnoceni, 60);
    // Both genres become categories and keep their order.
    ASSERT_EQ(r.Kategorie.size(), 2u);
    EXPECT_EQ(categoryName(r.Kategorie[0]), e.genres[0]);
    EXPECT_EQ(categoryName(r.Kategorie[1]), e.genres[1]);
    const TNMediaVideo& video = *r.video();
    EXPECT_EQ(video.Delka, e.runningTime);
    // Asserted before the last member of the cast is indexed.
    ASSERT_EQ(video.Postavy.count(), 3);
    EXPECT_EQ(cp1250::toUtf8(video.Postavy[2].Herec), e.cast[2].actor);
    EXPECT_EQ(cp1250::toUtf8(video.Postavy[2].Postava), e.cast[2].role);
    ASSERT_EQ(video.Media.count(), 1);
    EXPECT_EQ(video.Media[0].Typ, 0);  // LaserDisc: no type of ours, so its name
    EXPECT_EQ(video.Media[0].Nazev, "LaserDisc");

    const TNMediaItem& first = doc.list.record(0);  // two directors and two countries
    // Several directors or countries share one text field, joined by a comma and a space.
    EXPECT_EQ(first.Interpret, cz("Jan Hřebejk, Jan Svěrák"));
    EXPECT_EQ(first.ZemePuvodu, cz("Česko, Francie"));
    EXPECT_EQ(first.Hodnoceni, 0);
    EXPECT_EQ(first.video()->Media[0].Typ, 4);  // DVD
    EXPECT_EQ(doc.list.record(1).Keywords.size(), 2u);
}

TEST_F(TellicoImportTest, BooksAndMusicTakeTheirOwnFields) {
    ImportBatch batch(doc);
    importXml(
        "<tellico><collection type=\"2\"><entry><title>R.U.R.</title><authors><author>Karel Čapek</author>"
        "</authors><pub_year>1920</pub_year><publishers><publisher>Aventinum</publisher></publishers>"
        "<isbn>80-1</isbn><pages>120</pages></entry></collection></tellico>",
        batch);
    // Goes into the same batch, so the book stays record 0 and the album becomes record 1. The
    // archive object is opened again with the new bytes.
    importXml(
        "<tellico><collection type=\"4\"><entry><title>Album</title><artists><artist>Čechomor</artist>"
        "</artists><year>2001</year><labels><label>Supraphon</label></labels><medium>Compact Disc</medium>"
        "</entry></collection></tellico>",
        batch);
    ASSERT_EQ(batch.recordCount(), 2);
    // Nothing is committed here; the batch already holds the finished records.
    const TNMediaItem& book = batch.record(0);
    EXPECT_EQ(book.Typ, 3);
    EXPECT_EQ(book.Interpret, cz("Karel Čapek"));
    EXPECT_EQ(book.DatumVydani.year, 1920);
    EXPECT_EQ(book.kniha()->Nakladatelstvi, "Aventinum");
    EXPECT_EQ(book.kniha()->ISBN, "80-1");
    EXPECT_EQ(book.kniha()->PocetStran, 120);
    const TNMediaItem& album = batch.record(1);
    EXPECT_EQ(album.Typ, 1);
    EXPECT_EQ(album.Interpret, cz("Čechomor"));
    EXPECT_EQ(album.audio()->Vydavatel, "Supraphon");
    // "Compact Disc" is a medium with a type of its own, unlike the LaserDisc above, which is
    // stored as type 0 with its name.
    EXPECT_EQ(album.audio()->Media[0].Typ, 1);
}

// The columns of a track are title, artist and length. Four tracks try a plain length, one of ten
// minutes, one with hours and one that is no length; the second entry has a track with a title
// alone and no medium.
TEST_F(TellicoImportTest, AMusicCollectionsTracksArrive) {
    ImportBatch batch(doc);
    const auto result = importXml(
        "<tellico><collection type=\"4\"><entry><title>Ágætis byrjun</title><artists><artist>Sigur Rós</artist>"
        "</artists><medium>Compact Disc</medium><tracks>"
        "<track><column>Intro</column><column>Sigur Rós</column><column>1:36</column></track>"
        "<track><column>Svefn-g-englar</column><column>Sigur Rós</column><column>10:04</column></track>"
        "<track><column>Olsen Olsen</column><column></column><column>1:02:05</column></track>"
        "<track><column>Bez délky</column><column>Jón Þór Birgisson</column><column>?</column></track>"
        "</tracks></entry><entry><title>Bez nosiče</title><tracks><track><column>Jediná</column></track>"
        "</tracks></entry></collection></tellico>",
        batch);
    ASSERT_EQ(result.status, TellicoImportResult::Status::Done) << result.problem;
    ASSERT_EQ(batch.recordCount(), 2);
    const TNMediaAudioMedia& media = batch.record(0).audio()->Media;
    ASSERT_EQ(media.count(), 1);
    EXPECT_EQ(media[0].Typ, 1);
    const struct {
        const char* nazev;
        const char* interpret;
        // Hours are folded into the minutes: 1:02:05 is 1 * 60 + 2 = 62 minutes and 5 seconds. The
        // length "?" gives 0 and 0, and the track is still kept.
        int minutes;
        int seconds;
    } tracks[] = {{"Intro", "Sigur Rós", 1, 36},
                  {"Svefn-g-englar", "Sigur Rós", 10, 4},
                  {"Olsen Olsen", "", 62, 5},
                  {"Bez délky", "Jón Thór Birgisson", 0, 0}};
    // Stops before a missing track would be indexed in the loop.
    ASSERT_EQ(media[0].Stopy.count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        const TNMediaAudioStopa& stopa = media[0].Stopy[i];
        // Tracks are numbered from 1 in the order of the XML, which gives them no numbers.
        EXPECT_EQ(stopa.Cislo, i + 1);
        EXPECT_EQ(cp1250::toUtf8(stopa.Nazev), tracks[i].nazev);
        // Windows-1250 has no Þ, so "Þór" is expected as "Thór"; an empty artist column stays
        // empty.
        EXPECT_EQ(cp1250::toUtf8(stopa.Interpret), tracks[i].interpret);
        EXPECT_EQ(stopa.DelkaMinuty, tracks[i].minutes);
        EXPECT_EQ(stopa.DelkaSekundy, tracks[i].seconds);
    }
    // Tracks without a medium get one of no type.
    const TNMediaAudioMedia& bare = batch.record(1).audio()->Media;
    ASSERT_EQ(bare.count(), 1);
    EXPECT_EQ(bare[0].Typ, 0);
    ASSERT_EQ(bare[0].Stopy.count(), 1);
    EXPECT_EQ(cp1250::toUtf8(bare[0].Stopy[0].Nazev), "Jediná");
}

TEST_F(TellicoImportTest, ComicsAndBibliographiesTakeWhatMapsAndTellWhatDoesNot) {
    ImportBatch batch(doc);
    const auto comics = importXml(
        "<tellico><collection type=\"6\"><entry><title>Asterix</title><writers><writer>René Goscinny</writer>"
        "</writers><artists><artist>Albert Uderzo</artist></artists><pub_year>1961</pub_year><pages>48</pages>"
        "<series>Asterix</series><issue>1</issue><cdate>2020-01-01</cdate></entry></collection></tellico>",
        batch);
    // Only fields without a place in the record are told, in the order of the XML. The entry's
    // cdate finds no place either, but is not listed.
    EXPECT_EQ(comics.leftOutFields, (std::vector<std::string>{"series", "issue"}));
    const auto bibliography = importXml(
        "<tellico><collection type=\"5\"><entry><title>O robotech</title><authors><author>Karel Čapek</author>"
        "</authors><year>1935</year><pages>123–145</pages><journal>Lidové noviny</journal><entry-type>article"
        "</entry-type><note></note></entry></collection></tellico>",
        batch);
    // The empty note is not listed, as no value is lost with it.
    EXPECT_EQ(bibliography.leftOutFields, (std::vector<std::string>{"journal", "entry-type"}));
    ASSERT_EQ(batch.recordCount(), 2);
    const TNMediaItem& comic = batch.record(0);
    EXPECT_EQ(comic.Typ, 3);
    EXPECT_EQ(cp1250::toUtf8(comic.Interpret), "René Goscinny");
    // In a comic the writer goes to Interpret and the artist to JmenoIlustratora, while the album
    // above has its artist in Interpret.
    EXPECT_EQ(comic.kniha()->JmenoIlustratora, "Albert Uderzo");
    EXPECT_EQ(comic.kniha()->PocetStran, 48);
    EXPECT_EQ(comic.DatumVydani.year, 1961);
    const TNMediaItem& article = batch.record(1);
    EXPECT_EQ(cp1250::toUtf8(article.Interpret), "Karel Čapek");
    EXPECT_EQ(article.DatumVydani.year, 1935);
    // The range 123–145 counts both ends: 145 - 123 + 1 = 23 pages.
    EXPECT_EQ(article.kniha()->PocetStran, 23);
    // A range also says where the article begins, which the page count cannot hold. It becomes one
    // chapter with the article's title, starting at page 123.
    ASSERT_EQ(article.kniha()->Kapitoly.count(), 1);
    EXPECT_EQ(article.kniha()->Kapitoly[0].OdStranky, 123);
    EXPECT_EQ(article.kniha()->Kapitoly[0].PocetStran, 23);
    EXPECT_EQ(article.kniha()->Kapitoly[0].Nazev, "O robotech");
}

TEST_F(TellicoImportTest, OtherCollectionsTakeTheGivenKindAndTellWhatDoesNotMap) {
    const std::string boardGames =
        "<tellico><collection type=\"13\"><entry><title>Osadníci z Katanu</title><designers><designer>Klaus "
        "Teuber</designer></designers><year>1995</year><publishers><publisher>Albi</publisher></publishers>"
        "<genres><genre>Strategie</genre></genres><num-players><num-player>3</num-player></num-players>"
        "<mechanisms><mechanism>Obchod</mechanism></mechanisms><description>Ostrov a suroviny</description>"
        "<rating>4</rating></entry></collection></tellico>";
    ImportBatch refused(doc);
    // Type 13 has no kind of its own. Without a given one the import adds nothing and its problem
    // asks for a choice.
    const auto withoutKind = importXml(boardGames, refused);
    EXPECT_EQ(withoutKind.status, TellicoImportResult::Status::UnsupportedCollection);
    EXPECT_EQ(withoutKind.problem, kChooseKind);
    EXPECT_EQ(refused.recordCount(), 0);

    ImportBatch batch(doc);
    // Done by hand because importXml has no parameter for the kind.
    bytes = zipped({{"tellico.xml", boardGames}});
    ASSERT_EQ(archive.open(bytes), TellicoArchive::OpenResult::Ok);
    // The last argument is the kind for such a collection; the same XML that was refused above is
    // now imported as books.
    const auto games = importTellico(archive, batch, {}, {}, media_enums::kKniha);
    ASSERT_EQ(games.status, TellicoImportResult::Status::Done) << games.problem;
    // Designers, publisher, genre, description and rating find a place even in a game stored as a
    // book, so only these two fields are told.
    EXPECT_EQ(games.leftOutFields, (std::vector<std::string>{"num-players", "mechanisms"}));
    ASSERT_EQ(batch.recordCount(), 1);
    ASSERT_EQ(batch.commit(doc), ImportBatch::CommitResult::Added);
    const TNMediaItem& game = doc.list.record(doc.list.count() - 1);
    EXPECT_EQ(game.Typ, media_enums::kKniha);
    EXPECT_EQ(game.Nazev, cz("Osadníci z Katanu"));
    EXPECT_EQ(game.Interpret, "Klaus Teuber");
    EXPECT_EQ(game.DatumVydani.year, 1995);
    EXPECT_EQ(game.kniha()->Nakladatelstvi, "Albi");
    EXPECT_EQ(game.Popis, "Ostrov a suroviny");
    // A rating of 4 on the scale from 1 to 5 is stored as 80, so a step is worth 20.
    EXPECT_EQ(game.Hodnoceni, 80);
    ASSERT_EQ(game.Kategorie.size(), 1u);
    EXPECT_EQ(categoryName(game.Kategorie[0]), "Strategie");

    // A collection whose entries name no maker: the record has none, nothing is refused.
    ImportBatch coins(doc);
    bytes = zipped({{"tellico.xml",
                     "<tellico><collection type=\"8\"><entry><title>Dukát</title><year>1923</year>"
                     "<denomination>1</denomination></entry></collection></tellico>"}});
    ASSERT_EQ(archive.open(bytes), TellicoArchive::OpenResult::Ok);
    const auto coinResult = importTellico(archive, coins, {}, {}, media_enums::kVideo);
    ASSERT_EQ(coinResult.status, TellicoImportResult::Status::Done);
    EXPECT_EQ(coinResult.leftOutFields, (std::vector<std::string>{"denomination"}));
    ASSERT_EQ(coins.recordCount(), 1);
    // The given kind decides the type here too: the coin becomes a video record.
    EXPECT_EQ(coins.record(0).Typ, media_enums::kVideo);
    EXPECT_EQ(coins.record(0).DatumVydani.year, 1923);
    EXPECT_TRUE(coins.record(0).Interpret.empty());
}

TEST_F(TellicoImportTest, EntriesTheCatalogueCannotHoldAreRefusedWithTheReason) {
    std::string many;
    // One more than the 500 a record can hold, so the entry fails by the smallest excess.
    for (int i = 0; i < 501; ++i) many += "<cast><column>A</column><column>B</column></cast>";
    ImportBatch batch(doc);
    // Five entries, numbered from 1 in the reports. The first is accepted and the third is
    // accepted with changed letters; the second, fourth and fifth break the limits on rating, year
    // and cast.
    const auto result = importXml(
        "<tellico><collection type=\"3\"><entry><title>ok</title><genres><genre>Nový žánr</genre></genres>"
        "</entry><entry><title>x</title><rating>9</rating><genres><genre>Jiný</genre></genres></entry>"
        "<entry><title>Жизнь</title></entry><entry><title>y</title><year>12345</year></entry>"
        "<entry><title>z</title><casts>" +
            many + "</casts></entry></collection></tellico>",
        batch);
    // Refused entries do not stop the import: it goes on to the end and still counts as done.
    EXPECT_EQ(result.status, TellicoImportResult::Status::Done);
    // A name Windows-1250 cannot hold comes with its nearest letters.
    ASSERT_EQ(batch.recordCount(), 2);
    // Index 1 is the entry of row 3, because the refused row 2 takes no place among the records.
    // The soft sign becomes an apostrophe.
    EXPECT_EQ(cp1250::toUtf8(batch.record(1).Nazev), "Žizn'");
    ASSERT_EQ(batch.changedValues().size(), 1u);
    EXPECT_EQ(batch.changedValues()[0].row, 3);
    // The report keeps the title as it was in the collection, not the stored "Žizn'".
    EXPECT_EQ(batch.changedValues()[0].title, "Жизнь");
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "Hodnocení: musí být od 1 do 5"},
        {4, "Rok vydání: musí být celé číslo od 0 do 9999"},
        {5, "Postavy: záznam jich pojme nejvýš 500"},
    };
    // Asserted first, so that the loop cannot index past the refusals; they come in the order of
    // the entries.
    ASSERT_EQ(batch.refused().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(batch.refused()[i].row, expected[i].first);
        EXPECT_EQ(batch.refused()[i].reason, expected[i].second);
    }
    // Only "Nový žánr" counts. "Jiný" belongs to the refused row 2 and must not leave a category
    // behind.
    EXPECT_EQ(batch.newCategories(), 1);
}

TEST_F(TellicoImportTest, ForeignFilesAndCollectionsAreRefused) {
    ImportBatch batch(doc);
    // The collection is well formed, but its type is not supported, and importXml gives no kind to
    // take instead.
    EXPECT_EQ(importXml("<tellico><collection type=\"7\"><entry/></collection></tellico>", batch).status,
              TellicoImportResult::Status::UnsupportedCollection);
    // The zip opens, and only reading the unfinished XML shows the fault, so the status comes from
    // the import and not from open.
    EXPECT_EQ(importXml("<tellico><collection type=\"3\"><entry>", batch).status,
              TellicoImportResult::Status::NotTellico);
    // Begins with the signature of a zip but has no archive behind it.
    EXPECT_EQ(archive.open("PK\3\4 not really a zip"), TellicoArchive::OpenResult::NotTellico);
    // A proper zip without a tellico.xml is no collection either.
    bytes = zipped({{"other.xml", "<tellico/>"}});
    EXPECT_EQ(archive.open(bytes), TellicoArchive::OpenResult::NotTellico);
    EXPECT_EQ(batch.recordCount(), 0);
}

TEST_F(TellicoImportTest, AHostileArchiveIsBounded) {
    // Members that would reach outside a folder are never looked at; a cover naming one is left out.
    auto entries = tc::videoEntries(3);
    entries[0].cover = "../evil.jpeg";
    entries[1].cover = "big.jpeg";
    entries[2].cover = "ok.jpeg";
    // The evil picture is there under both paths, so its cover is not left out merely for want of
    // a member. The big one has 2000 bytes against a limit of 1000, and only the last fits.
    bytes = zipped({{"tellico.xml", tc::videoXml(entries)},
                    {"../evil.jpeg", "x"},
                    {"images/../evil.jpeg", "x"},
                    {"images/big.jpeg", std::string(2000, 'b')},
                    {"images/ok.jpeg", "picture"}});
    // Limits of its own, small enough to be passed by small test data: 1 MiB of XML and 1000 bytes
    // for a picture.
    TellicoArchive bounded({.xmlBytes = 1 << 20, .imageBytes = 1000});
    ASSERT_EQ(bounded.open(bytes), TellicoArchive::OpenResult::Ok);
    std::vector<std::string> given;
    ImportBatch batch(doc);
    // The sink stands in for the cover store: it notes each picture it is given, sets a file name,
    // and returns an empty reason to accept it.
    const auto result = importTellico(bounded, batch, {}, [&given](TNMediaObal& cover, std::string_view picture) {
        given.emplace_back(picture);
        cover.Soubor = "img1.jpg";
        return ImportReason();
    });
    // The sink was called once, with the unpacked content of ok.jpeg; the two other covers never
    // reached it.
    EXPECT_EQ(given, std::vector<std::string>{"picture"});
    ASSERT_EQ(result.leftOutCovers.size(), 2u);
    // Rows count from 1, so the first entry is row 1.
    EXPECT_EQ(result.leftOutCovers[0].row, 1);
    EXPECT_EQ(result.leftOutCovers[0].title, entries[0].title);
    EXPECT_EQ(result.leftOutCovers[1].reason, "obrázek ve sbírce chybí nebo je příliš velký");
    // Leaving out a cover does not refuse its entry: record 0 is there, just without a picture.
    EXPECT_EQ(batch.record(2).Obaly.count(), 1);
    EXPECT_EQ(batch.record(0).Obaly.count(), 0);

    // A zip bomb: a member that unpacks beyond the limit is not read past it.
    bytes = zipped({{"tellico.xml", std::string(8 << 20, ' ')}});
    // The 8 MiB of spaces pack into less than 100000 bytes, so the size of the zip gives no
    // warning and the limit has to hold for the unpacked data.
    EXPECT_LT(bytes.size(), 100000u);
    EXPECT_EQ(bounded.open(bytes), TellicoArchive::OpenResult::XmlTooLarge);

    // Entities of a document type are not expanded.
    ImportBatch entities(doc);
    // Expanded, the title would be 100 letters: b is five times the ten of a, and it stands there
    // twice.
    importXml(
        "<?xml version=\"1.0\"?><!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
        "<tellico><collection type=\"3\"><entry><title>&b;&b;</title></entry></collection></tellico>",
        entities);
    ASSERT_EQ(entities.recordCount(), 1);
    // The references stay in the title as plain text.
    EXPECT_EQ(entities.record(0).Nazev, "&b;&b;");

    // In an attribute, where they are expanded, a billion laughs are stopped.
    std::string laughs = "<!ENTITY e0 \"laugh\">";
    // Each entity names the one before it ten times, so e9 would unfold to 10^9 times "laugh",
    // about 5 GB from a few hundred bytes of XML.
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) laughs += "&e" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    ImportBatch laughing(doc);
    // Reading fails as a whole, so the collection counts as no Tellico file instead of filling the
    // memory.
    EXPECT_EQ(importXml("<?xml version=\"1.0\"?><!DOCTYPE t [" + laughs +
                            "]><tellico><collection type=\"3\"><entry id=\"&e9;\"/></collection></tellico>",
                        laughing)
                  .status,
              TellicoImportResult::Status::NotTellico);
}

TEST_F(TellicoImportTest, StoppingLeavesTheCatalogueAlone) {
    ImportBatch batch(doc);
    bytes = zipped({{"tellico.xml", tc::videoXml(tc::videoEntries(500))}});
    ASSERT_EQ(archive.open(bytes), TellicoArchive::OpenResult::Ok);
    // The callback is asked during the import, and a false result stops it: here as soon as done
    // reaches 200, well before the end of the 500 entries.
    const auto result = importTellico(archive, batch, [](int64_t done, int64_t) { return done < 200; });
    EXPECT_EQ(result.status, TellicoImportResult::Status::Cancelled);
    // The import writes to the batch alone, and a cancelled batch is simply not committed.
    EXPECT_EQ(doc.list.count(), 0);
}

}  // namespace
