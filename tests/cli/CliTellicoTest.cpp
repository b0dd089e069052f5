/*
 * Drives lumidex-cli as a separate process over small Tellico and CSV files built on the spot, and
 * judges it by exit code, printed text and the files left behind. Correct field mapping is shown
 * by building the same catalogue directly through the document classes and comparing the two
 * dumps. The other tests cover stored pictures, the choice of record kind and the size limits, and
 * check that a refused import leaves no catalogue. The fixture supplies the folder, clock and
 * character order they share.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/JpegCodec.h"
#include "catalogue/MediaEnums.h"
#include "cli/CliFiles.h"
#include "cli/CliRunner.h"
#include "core/Cp1250.h"
#include "support/TellicoCollection.h"
#include "users/Pbkdf2PasswordVerifier.h"

namespace {

namespace fs = std::filesystem;
namespace tc = tellico_collection;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A dump without the moments of making and saving, which differ by nature.
std::vector<std::string> comparableDump(const std::string& dump) {
    // The whole line goes, value included. Both dumps pass through the same filter, so the
    // remaining lines still pair up one to one.
    std::vector<std::string> kept;
    for (const std::string& line : linesOf(dump)) {
        const bool moment = line.find("\"created\"") != std::string::npos ||
                            line.find("\"Vytvoreno\"") != std::string::npos ||
                            line.find("\"DatumPorizeni\"") != std::string::npos;
        if (!moment) kept.push_back(line);
    }
    return kept;
}

// GoogleTest builds a new fixture for each test, so file names such as out.dtb can't clash between
// tests.
class CliTellicoTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no catalogue is read or written
    // with an unloaded order.
    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
    }

    // The conversion result is dereferenced unchecked, so the text must be representable in
    // cp1250.
    TNString text(const std::string& utf8) { return *cp1250::fromUtf8(utf8); }

    // Joins with a comma and a space: {"A", "B"} gives "A, B", one value stands alone, and an
    // empty list gives an empty string.
    std::string joined(const std::vector<std::string>& values) {
        std::string all;
        for (const std::string& v : values) all += (all.empty() ? "" : ", ") + v;
        return all;
    }

    // The catalogue the collection should become, written field by field from the entries.
    void writeExpected(const std::vector<tc::VideoEntry>& entries, const fs::path& path) {
        CatalogueDocument doc(clock, order);
        doc.makeNew();
        for (const tc::VideoEntry& e : entries) {
            TNMediaItem& r = doc.list.record(doc.list.addRecord(media_enums::kVideo));
            // The number is taken before reset and put back after it, so the record keeps the ID
            // it had on being added whatever reset does to that field.
            const int32_t id = r.ID;
            r.reset(clock);
            r.setType(media_enums::kVideo);
            r.ID = id;
            r.Nazev = text(e.title);
            // The entry knows only a year, so the expected date is the first of January: 1999
            // becomes 1. 1. 1999.
            r.DatumVydani = {.day = 1, .month = 1, .year = static_cast<uint16_t>(e.year)};
            r.Interpret = text(joined(e.directors));
            r.ZemePuvodu = text(joined(e.nationalities));
            // The text is fixed: an entry with any comments is expected to give these two lines,
            // parted by CR LF.
            if (!e.comments.empty()) r.Poznamka = cz("Koupeno v Praze\r\ndruhý řádek");
            r.Popis = text(e.plot);
            // Stars become a score in steps of twenty: 3 gives 60 and 5 gives 100.
            r.Hodnoceni = e.rating * 20;
            // Records refer to categories and keywords by list id. findByName yields a position,
            // which idAt turns into that id; storing the position itself would mix up the two
            // numberings.
            for (const std::string& g : e.genres)
                r.Kategorie.push_back(doc.list.kategorie.list.idAt(doc.list.kategorie.list.findByName(text(g), true)));
            for (const std::string& k : e.keywords)
                r.Keywords.push_back(doc.list.keywords.list.idAt(doc.list.keywords.list.findByName(text(k), true)));
            // video() is dereferenced without a check, which relies on setType having made this a
            // video record above.
            TNMediaVideo& v = *r.video();
            v.Delka = e.runningTime;
            for (const tc::CastMember& c : e.cast) {
                const int32_t i = v.Postavy.add();
                v.Postavy[i].Herec = text(c.actor);
                v.Postavy[i].Postava = text(c.role);
            }
            v.Media.resize(1);
            // A medium known by name is stored as a number alone, so "Blu-ray" gives Typ 6 and no
            // Nazev. A name outside this table leaves Typ at 0 and is kept as text instead.
            const std::vector<std::pair<std::string, int>> media = {{"DVD", 4}, {"Blu-ray", 6}, {"VHS", 10}};
            for (const auto& [name, typ] : media)
                if (e.medium == name) v.Media[0].Typ = typ;
            if (v.Media[0].Typ == 0) v.Media[0].Nazev = text(e.medium);
        }
        writeCatalogue(path, doc);
    }

    TempFolder tmp;
    // The clock stands still here while the program runs on its own time, which is why
    // comparableDump has to drop the moments.
    FixedClock clock{LocalTime{}};
    CharacterOrder order;
};

TEST_F(CliTellicoTest, AThousandVideosImportFieldByFieldAndSurviveAResave) {
    const auto entries = tc::videoEntries(1000);
    ASSERT_TRUE(tc::writeZip(tmp / "filmy.tc", {{"tellico.xml", tc::videoXml(entries)}}));
    const std::string out = (tmp / "filmy.dtb").string();
    const CliRun imported = runCli(tmp, {"import", "--tellico", (tmp / "filmy.tc").string(), out});
    ASSERT_EQ(imported.exitCode, 0) << imported.err << imported.out;
    EXPECT_EQ(imported.out, "1000 records imported into " + out + "\n");

    writeExpected(entries, tmp / "expected.dtb");
    const CliRun dump = runCli(tmp, {"dump", out});
    const CliRun expected = runCli(tmp, {"dump", (tmp / "expected.dtb").string()});
    ASSERT_EQ(dump.exitCode, 0);
    ASSERT_EQ(expected.exitCode, 0);
    const auto got = comparableDump(dump.out);
    const auto want = comparableDump(expected.out);
    // The sizes must agree first, because the loop below indexes both lists with one counter. It
    // stops at the first difference, and the line number it reports counts the filtered lines, not
    // those of the raw dump.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "line " << i + 1 << " of the dump";
    // Whole lines are matched, indent and comma included, so a "Typ" at another depth isn't
    // counted. This also shows that the two dumps don't agree merely by both lacking the records.
    EXPECT_EQ(std::count(got.begin(), got.end(), "      \"Typ\": 2,"), 1000);

    const std::string again = (tmp / "znovu.dtb").string();
    ASSERT_EQ(runCli(tmp, {"resave", out, again}).exitCode, 0);
    // Byte equality is stricter than the dump comparison: the moments must survive the resave too.
    EXPECT_EQ(readFileBytes(again), readFileBytes(out));
}

TEST_F(CliTellicoTest, CoversGoBesideTheCatalogueAndNothingStaysWhenRefused) {
    auto entries = tc::videoEntries(2);
    entries[0].cover = "a.jpeg";
    entries[1].cover = "b.png";
    const CoverPicture picture{300, 400, std::vector<uint8_t>(300 * 400 * 3, 0x80)};
    const auto encoded = encodeJpeg(picture, 90);
    ASSERT_TRUE(encoded);
    const std::string jpeg(encoded->begin(), encoded->end());
    // The second picture holds just the first four bytes of the eight-byte PNG signature, so it
    // can't be decoded. The import is still expected to succeed, keeping the record and leaving
    // out its cover.
    ASSERT_TRUE(tc::writeZip(
        tmp / "c.tc", {{"tellico.xml", tc::videoXml(entries)}, {"images/a.jpeg", jpeg}, {"images/b.png", "\x89PNG"}}));
    const CliRun run = runCli(tmp, {"import", "--tellico", (tmp / "c.tc").string(), (tmp / "c.dtb").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The message counts entries from one, so entries[1] is reported as number 2.
    EXPECT_NE(run.out.find(": položka 2 („" + entries[1].title +
                           "“): obal vynechán: obrázek není JPEG, PNG, GIF, WebP ani BMP, "
                           "nebo je poškozený\n"),
              std::string::npos)
        << run.out;
    CatalogueDocument doc(clock, order);
    Pbkdf2PasswordVerifier verifier{Pbkdf2PasswordVerifier::kMinIterations};
    ASSERT_EQ(readCatalogue(tmp / "c.dtb", doc, {}, verifier), catalogue_file::ReadResult::Ok);
    // This has to be an ASSERT, since the next line takes element 0.
    ASSERT_EQ(doc.list.record(0).Obaly.count(), 1);
    const TNMediaObal& cover = doc.list.record(0).Obaly[0];
    EXPECT_FALSE(cover.Nahled.empty());
    // The stored file must equal the archived JPEG byte for byte, so a picture encoded anew would
    // fail here.
    EXPECT_EQ(readFileBytes(tmp / "obaly_c.dtb" / std::string(cover.Soubor.view())), jpeg);
    EXPECT_EQ(doc.list.record(1).Obaly.count(), 0);

    // An entry refused: nothing written, no picture left in the covers folder.
    entries[1].rating = 9;
    // The rating of 9 sits in the second entry, while the first is still good and has a usable
    // picture. A cover stored before the refusal would therefore show up in the folder check
    // below.
    ASSERT_TRUE(tc::writeZip(tmp / "d.tc", {{"tellico.xml", tc::videoXml(entries)}, {"images/a.jpeg", jpeg}}));
    const CliRun refused = runCli(tmp, {"import", "--tellico", (tmp / "d.tc").string(), (tmp / "d.dtb").string()});
    EXPECT_EQ(refused.exitCode, 7);
    EXPECT_FALSE(fs::exists(tmp / "d.dtb"));
    EXPECT_TRUE(!fs::exists(tmp / "obaly_d.dtb") || fs::is_empty(tmp / "obaly_d.dtb"));
}

TEST_F(CliTellicoTest, AnotherCollectionsRecordsTakeTheKindGiven) {
    ASSERT_TRUE(tc::writeZip(tmp / "hry.tc", {{"tellico.xml",
                                               "<tellico><collection type=\"11\"><entry><title>Machinarium</title>"
                                               "<developers><developer>Amanita Design</developer></developers>"
                                               "<platform>PC</platform></entry></collection></tellico>"}}));
    // A missing option ends with code 1, unlike the 7 expected where the content of a file is
    // refused.
    const CliRun withoutKind =
        runCli(tmp, {"import", "--tellico", (tmp / "hry.tc").string(), (tmp / "hry.dtb").string()});
    EXPECT_EQ(withoutKind.exitCode, 1);
    EXPECT_NE(withoutKind.err.find("give --kind audio|video|kniha"), std::string::npos) << withoutKind.err;
    EXPECT_FALSE(fs::exists(tmp / "hry.dtb"));

    const CliRun run =
        runCli(tmp, {"import", "--tellico", (tmp / "hry.tc").string(), "--kind", "video", (tmp / "hry.dtb").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The platform has no place in the video record, so the output must name it rather than drop
    // it silently. The developer, in contrast, lands in Interpret.
    EXPECT_NE(run.out.find("platform"), std::string::npos) << run.out;
    const CliRun dump = runCli(tmp, {"dump", (tmp / "hry.dtb").string()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    EXPECT_NE(dump.out.find("\"Nazev\": \"Machinarium\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"Interpret\": \"Amanita Design\""), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("\"Typ\": 2"), std::string::npos) << dump.out;
}

TEST_F(CliTellicoTest, FilesBeyondTheImportsLimitsAreRefusedWithExitCodeSeven) {
    std::string many = "<?xml version=\"1.0\"?><tellico><collection type=\"3\">";
    // The bound is inclusive, which makes 100001 entries, one more than the limit.
    for (int i = 0; i <= 100'000; ++i) many += "<entry/>";
    many += "</collection></tellico>";
    ASSERT_TRUE(tc::writeZip(tmp / "many.tc", {{"tellico.xml", many}}));
    // 10000 semicolons separate 10001 columns, again one too many. The temporary stream closes at
    // the end of this statement, so the file is complete before the program reads it.
    std::ofstream(tmp / "wide.csv", std::ios::binary) << std::string(10'000, ';') << "\nx\n";
    // The input path must be the second argument, because the expected message is built from
    // args[1].
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--tellico", (tmp / "many.tc").string()},
         "Sbírka má více než 100000 položek, databáze jich pojme nejvýše 100000."},
        {{"--csv", (tmp / "wide.csv").string(), "--kind", "kniha"},
         "Řádek 1 má více než 10000 sloupců, tolik jich import nepřijme."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"import"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back((tmp / "out.dtb").string());
        const CliRun run = runCli(tmp, args);
        EXPECT_EQ(run.exitCode, 7) << run.err;
        // The whole error text is compared, so an extra warning would fail as well.
        EXPECT_EQ(run.err, "lumidex-cli: " + c.args[1] + ": " + c.message + "\n");
        // Both cases name the same output, so a file left by the first would make the second fail
        // here too.
        EXPECT_FALSE(fs::exists(tmp / "out.dtb"));
    }
}

}  // namespace
