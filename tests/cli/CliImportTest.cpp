/*
 * Drives the command-line tool's CSV import and checks its exit codes, its messages and the
 * catalogue it leaves on disk. Two tests make a round trip: a catalogue built in memory is saved,
 * exported by the tool, and the captured output is written to a file, imported and read back with
 * load. The others write a small CSV by hand to try refused rows, adding to an existing catalogue
 * and wrong arguments. A later run within a test may depend on what an earlier one left in the
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "cli/CliFiles.h"
#include "cli/CliRunner.h"
#include "core/Cp1250.h"
#include "support/CaseName.h"
#include "users/Pbkdf2PasswordVerifier.h"

namespace {

namespace fs = std::filesystem;

class CliImportTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test starts without its folder
    // or the character table.
    void SetUp() override {
        ASSERT_TRUE(tmp.ok());
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
    }

    // Binary mode keeps the exported line ends: a text stream on Windows would turn "\r\n" into
    // "\r\r\n". The unnamed stream closes at the end of the statement, so the tool finds the whole
    // file.
    void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    void load(const fs::path& path, CatalogueDocument& doc) {
        ASSERT_EQ(readCatalogue(path, doc, {}, verifier), catalogue_file::ReadResult::Ok);
    }

    TempFolder tmp;
    // Shared by the documents of a test; as members of the fixture, the clock and the order
    // outlive each document local to the test body.
    FixedClock clock{LocalTime{}};
    CharacterOrder order;
    Pbkdf2PasswordVerifier verifier{Pbkdf2PasswordVerifier::kMinIterations};
};

TEST_F(CliImportTest, AnExportedCsvImportsBackWithNamesArtistsAndYears) {
    CatalogueDocument source(clock, order);
    source.makeNew();
    struct Sample {
        int32_t typ;
        const char* nazev;
        const char* puvodni;
        const char* interpret;
        uint16_t year;
    };
    // The first row holds a comma, quotes and a semicolon, which only come back if the cells are
    // quoted properly. The second has an empty original name and year 0, which must return as
    // empty and 0.
    const std::vector<Sample> samples = {
        {media_enums::kAudio, "Žluťoučký kůň, \"ryzák\"", "Yellow; horse", "Čechomor", 1999},
        {media_enums::kVideo, "Pelíšky", "", "Jan Hřebejk", 0},
        {media_enums::kKniha, "R.U.R.", "Rossum's", "Karel Čapek", 1920},
    };
    for (const Sample& s : samples) {
        TNMediaItem& r = source.list.record(source.list.addRecord(s.typ));
        r.Nazev = cz(s.nazev);
        r.PuvodniNazev = cz(s.puvodni);
        r.Interpret = cz(s.interpret);
        r.DatumVydani.year = s.year;
        r.Hodnoceni = 60;
    }
    writeCatalogue(tmp / "source.dtb", source);
    const CliRun exported = runCli(tmp, {"export", "--csv", (tmp / "source.dtb").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    writeText(tmp / "list.csv", exported.out);

    const CliRun imported = runCli(tmp, {"import", "--csv", (tmp / "list.csv").string(), (tmp / "back.dtb").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "3 records imported into " + (tmp / "back.dtb").string() + "\n");
    CatalogueDocument back(clock, order);
    load(tmp / "back.dtb", back);
    ASSERT_EQ(back.list.count(), 3);
    // Records are matched to samples by position, so the round trip has to keep their order too.
    for (int32_t i = 0; i < 3; ++i) {
        const TNMediaItem& r = back.list.record(i);
        const Sample& s = samples[static_cast<size_t>(i)];
        EXPECT_EQ(r.Typ, s.typ);
        EXPECT_EQ(r.Nazev, cz(s.nazev));
        EXPECT_EQ(r.PuvodniNazev, cz(s.puvodni));
        EXPECT_EQ(r.Interpret, cz(s.interpret));
        EXPECT_EQ(r.DatumVydani.year, s.year);
        EXPECT_EQ(r.Hodnoceni, 60);
    }
}

// The first of each pair is the stored name, the second the exact cell expected in the CSV. "-2"
// is a plain number and stays bare, while "-1+2" gets an apostrophe. A name that already starts
// with one gets a second, so that taking one off on import restores it.
TEST_F(CliImportTest, FormulaLikeNamesGoOutWithAnApostropheAndComeBackWithout) {
    // Cells a spreadsheet would run as formulas, beside a number and one that already starts with an apostrophe.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-1+2", "'-1+2"},
        {"@SUM(1)", "'@SUM(1)"},
        {"\tzáložka", "'\tzáložka"},
        {"'=už s apostrofem", "''=už s apostrofem"},
        {"-2", "-2"},
        {"Pelíšky", "Pelíšky"},
    };
    CatalogueDocument source(clock, order);
    source.makeNew();
    for (const auto& name : names)
        source.list.record(source.list.addRecord(media_enums::kVideo)).Nazev = cz(name.first);
    writeCatalogue(tmp / "source.dtb", source);
    const CliRun exported = runCli(tmp, {"export", "--csv", (tmp / "source.dtb").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The line break and the kind before the cell and the comma after it pin the whole cell: "'-2"
    // would not match ",-2,".
    for (const auto& name : names)
        EXPECT_NE(exported.out.find("\r\nVIDEO," + name.second + ","), std::string::npos) << name.second;
    writeText(tmp / "list.csv", exported.out);

    const CliRun imported = runCli(tmp, {"import", "--csv", (tmp / "list.csv").string(), (tmp / "back.dtb").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    CatalogueDocument back(clock, order);
    load(tmp / "back.dtb", back);
    ASSERT_EQ(back.list.count(), static_cast<int32_t>(names.size()));
    for (int32_t i = 0; i < back.list.count(); ++i)
        EXPECT_EQ(cp1250::toUtf8(back.list.record(i).Nazev), names[static_cast<size_t>(i)].first);
}

TEST_F(CliImportTest, RefusedRowsStopTheImportUnlessSkipped) {
    writeText(tmp / "in.csv", "Název;Rok\nDobrý;2000\nŠpatný;12345\n");
    const std::string out = (tmp / "out.dtb").string();
    const CliRun refused = runCli(tmp, {"import", "--csv", (tmp / "in.csv").string(), "--kind", "kniha", out});
    EXPECT_EQ(refused.exitCode, 7);
    EXPECT_EQ(refused.out,
              (tmp / "in.csv").string() + ": řádek 3 („Špatný“): Rok vydání: musí být celé číslo od 0 do 9999\n");
    EXPECT_FALSE(fs::exists(out));

    // The same output path can be used again because the refused run created no file.
    const CliRun skipped =
        runCli(tmp, {"import", "--csv", (tmp / "in.csv").string(), "--kind", "kniha", "--skip-refused", out});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err;
    CatalogueDocument doc(clock, order);
    load(out, doc);
    ASSERT_EQ(doc.list.count(), 1);
    EXPECT_EQ(doc.list.record(0).Typ, media_enums::kKniha);
}

TEST_F(CliImportTest, AnExistingFileIsAddedToOnlyThroughInto) {
    writeText(tmp / "in.csv", "a;b\nx;Bob\n");
    const std::string existing = (tmp / "mine.dtb").string();
    CatalogueDocument doc(clock, order);
    doc.makeNew();
    doc.list.record(doc.list.addRecord(media_enums::kVideo)).Nazev = "Moje";
    writeCatalogue(existing, doc);
    // Kept to prove that the refused run leaves the file unchanged byte for byte.
    const std::string before = readFileBytes(existing);

    // A column can be named by its number, counted from 1, or by its header: "1" is column a and
    // "b" the second one.
    const std::vector<std::string> mapped = {
        "import", "--csv", (tmp / "in.csv").string(), "--map", "1=nazev", "--map", "b=interpret", "--kind", "audio"};
    std::vector<std::string> over = mapped;
    over.push_back(existing);
    const CliRun refused = runCli(tmp, over);
    EXPECT_EQ(refused.exitCode, 6);
    EXPECT_EQ(readFileBytes(existing), before);

    std::vector<std::string> into = mapped;
    into.insert(into.end(), {"--into", existing});
    const CliRun added = runCli(tmp, into);
    ASSERT_EQ(added.exitCode, 0) << added.err;
    CatalogueDocument back(clock, order);
    load(existing, back);
    ASSERT_EQ(back.list.count(), 2);
    EXPECT_EQ(back.list.record(0).Nazev, "Moje");
    EXPECT_EQ(back.list.record(1).Nazev, "x");
    EXPECT_EQ(back.list.record(1).Interpret, "Bob");
    EXPECT_NE(back.list.record(1).ID, back.list.record(0).ID);
}

// "IN" among the arguments stands for the input file, and message is a part of the expected error
// text.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CliImportUsage : public CliImportTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(CliImportUsage, IsRefusedWithTheReason) {
    writeText(tmp / "in.csv", "Název\nx\n");
    std::vector<std::string> args = GetParam().args;
    // The table of cases is built without knowing the temporary folder, so the real path is put
    // into a copy of the arguments here.
    for (std::string& a : args)
        if (a == "IN") a = (tmp / "in.csv").string();
    // An output path ends every command, so its absence cannot be the reason for a refusal.
    args.push_back((tmp / "out.dtb").string());
    const CliRun run = runCli(tmp, args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(tmp / "out.dtb"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliImportUsage,
    testing::Values(UsageCase{"NoFormat", {"import", "IN"}, "import needs one format"},
                    UsageCase{"TwoFormats", {"import", "--csv", "--tellico", "IN"}, "import needs one format"},
                    UsageCase{"UnknownField", {"import", "--csv", "IN", "--map", "1=barva"}, "unknown field"},
                    UsageCase{"UnknownColumn", {"import", "--csv", "IN", "--map", "Rok=rok"}, "no such column"},
                    UsageCase{"NoKind", {"import", "--csv", "IN"}, "map a column to typ or give --kind"},
                    UsageCase{"BadKind", {"import", "--csv", "IN", "--kind", "disk"}, "audio, video or kniha"},
                    UsageCase{"MapOutsideImport", {"export", "--csv", "--map", "a=b"}, "belong to import"}),
    CaseName());

}  // namespace
