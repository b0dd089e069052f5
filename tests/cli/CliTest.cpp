/*
 * Runs the command line tool through runCli on files in a temporary folder and checks its exit
 * code, standard output and standard error. Tests build their inputs with the program's own
 * document classes, take a stored fixture, or write raw bytes where a damaged, foreign or older
 * file is needed. The shared fixture holds the folder, clock, character order and password
 * verifier, and fillSample gives several tests one known catalogue whose values reappear in their
 * expected texts. Resave tests read the tool's output back through the same classes or compare the
 * bytes, so what the tool writes is checked as well as what it prints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/MediaEnums.h"
#include "cli/CliFiles.h"
#include "cli/CliRunner.h"
#include "cli/TerminalRunner.h"
#include "core/TNSetup.h"
#include "support/CaseName.h"
#include "support/Fixtures.h"
#include "users/AesGcmSecretProtector.h"
#include "users/Pbkdf2PasswordVerifier.h"
#include "users/TNUzivatele.h"

namespace {

namespace fs = std::filesystem;

// The arguments go day, month, year, so day(8, 6, 1999) is 8 June 1999, which the dump test
// expects as "1999-06-08" and the CSV test as the year 1999.
TNDatumCas day(uint16_t d, uint16_t m, uint16_t y) { return {.day = d, .month = m, .year = y}; }

// GoogleTest makes a new object of this class for each test, so the members below are built again
// each time. The documents are locals of the tests or helpers and so are gone before the clock and
// order they were constructed with.
class CliTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder or with an unloaded order table.
        ASSERT_TRUE(tmp.ok());
        // The tool sorts by the table shipped beside it.
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
    }

    // Three records: a lent album with a cover, a film with nearly nothing filled in, a book.
    void fillSample(CatalogueDocument& doc) {
        // The values set below are repeated literally in the info, dump and CSV expectations;
        // changing one here means changing it there too.
        doc.makeNew();
        TNMediaList& list = doc.list;
        // addRecord returns an index and record turns it into a reference. album is last used
        // before the next addRecord call, so the reference need not survive the list growing.
        TNMediaItem& album = list.record(list.addRecord(media_enums::kAudio));
        // The comma and the quotes make this title need quoting in CSV and escaping in JSON. The
        // original title set next shares its CSV cell, after a line break.
        album.Nazev = cz("Žluťoučký kůň, \"ryzák\"");
        album.PuvodniNazev = "Orig";
        album.Interpret = "A\\B";
        album.Poznamka = "line1\nline2\x01";
        album.DatumVydani = day(8, 6, 1999);
        album.Original = 1;
        album.Hodnoceni = 80;
        album.Obaly.resize(1);
        // Only the size matters: the dump is expected to give 1234 as NahledBytes.
        album.Obaly[0].Nahled.resize(1234);
        const int32_t loanIndex = doc.loans.add();
        TNMediaPujcka& loan = doc.loans[loanIndex];
        loan.lentOn = day(5, 3, 2009);
        loan.due = day(6, 4, 2009);
        loan.borrower.fullName = cz("Jan Novák");
        // A lent record carries both this flag and the id of its loan, so the two are set
        // together. The CSV export then prints the loan's dates, where a record that is not lent
        // shows NE.
        album.Pujceno = true;
        album.IDPujcky = loan.id;

        TNMediaItem& film = list.record(list.addRecord(media_enums::kVideo));
        film.Nazev = "Film";
        // A year of 0 gives an empty Rok cell in the CSV. The book below leaves its date alone and
        // is expected to show 1980, so the two rows cover an absent and a default year.
        film.DatumVydani.year = 0;

        list.record(list.addRecord(media_enums::kKniha)).Nazev = "Kniha";
    }

    // The document ends with this function, so callers work from the file alone. Calling it again
    // in the same test writes to the same path.
    fs::path sampleCatalogue() {
        CatalogueDocument doc(clock, order);
        fillSample(doc);
        const fs::path path = tmp / "sample.dtb";
        writeCatalogue(path, doc);
        return path;
    }

    TempFolder tmp;
    FixedClock clock{LocalTime{}};
    CharacterOrder order;
    // The work of PBKDF2 grows in step with the iteration count, so the lowest count keeps the
    // tests that make and check passwords short.
    Pbkdf2PasswordVerifier verifier{Pbkdf2PasswordVerifier::kMinIterations};
};

// ---- info ----

TEST_F(CliTest, InfoTellsKindVersionAndCountsOfEveryKind) {
    // One file of each of the four kinds is prepared, then info is run on each of them in the loop
    // at the end.
    const fs::path catalogue = sampleCatalogue();

    TNKontakty contacts(order);
    contacts.add(cz("Eva Dvořáková"));
    contacts.add("Adam");
    writeFile(tmp / "contacts.dat", [&](FieldWriter& w) {
        contacts.write(w);
        return w.ok();
    });

    TNSetup setup;
    ASSERT_TRUE(setup.save(tmp / "setup.dat"));

    AesGcmSecretProtector protector(tmp / "key");
    TNUzivatele users(verifier, protector);
    users.add("admin", "Admin", "", "", false, true);
    users.add("eva", "Eva", "heslo123", "", false, true);
    ASSERT_TRUE(users.save(tmp / "users.dat"));

    struct Case {
        fs::path file;
        std::vector<std::string> lines;
    };
    // The counts follow from the set-up: three records and one loan from fillSample, two contacts,
    // two accounts. No group was added, so the five groups are those a new TNKontakty brings
    // along. The number of settings is taken from setup itself, so a new default setting does not
    // break the test.
    const std::vector<Case> cases = {
        {catalogue, {"kind: catalogue", "version: 2", "records: 3", "loans: 1", "Regiony: "}},
        {tmp / "contacts.dat", {"kind: contacts", "version: 1", "contacts: 2", "groups: 5"}},
        {tmp / "setup.dat", {"kind: settings", "version: 1", "entries: " + std::to_string(setup.count())}},
        {tmp / "users.dat", {"kind: users", "version: 2", "accounts: 2"}},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(tmp, {"info", c.file.string()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Lines are looked for one by one, so their order and extra lines in the output do not
        // matter here.
        for (const std::string& line : c.lines)
            EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
}

// ---- dump ----

TEST_F(CliTest, DumpWritesUtf8TextsEscapedAndThumbnailsAsSizes) {
    const CliRun run = runCli(tmp, {"dump", sampleCatalogue().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* expected : {
             R"("Nazev": "Žluťoučký kůň, \"ryzák\"")",
             R"("Interpret": "A\\B")",
             R"("Poznamka": "line1\u000aline2\u0001")",
             R"("NahledBytes": 1234)",
             R"("fullName": "Jan Novák")",
             R"("passwordProtected": false)",
             R"("DatumVydani": "1999-06-08")",
         })
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
    // No raw control character may reach the JSON.
    for (const char c : run.out) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n');
}

TEST_F(CliTest, ProtectedCatalogueNeedsItsPasswordAndNeverShowsTheVerifier) {
    CatalogueDocument doc(clock, order);
    fillSample(doc);
    // The flag and the verifier are set together; the verifier is made from the password, and the
    // password itself is not put into the document.
    doc.list.passwordProtected = true;
    doc.list.passwordVerifier = verifier.make(cz("heslíčko"));
    const fs::path path = tmp / "protected.dtb";
    writeCatalogue(path, doc);

    struct Case {
        std::vector<std::string> passwordArgs;
        std::vector<std::string> environment;
        int exitCode;
    };
    // Exit code 5 stands for a missing as well as a wrong password, and an empty LUMIDEX_PASSWORD
    // ends the same way. In the last row the variable is wrong and the argument right, so success
    // shows which of them counts.
    const std::vector<Case> cases = {
        {{}, {}, 5},
        {{"--password", "spatne"}, {}, 5},
        {{"--password", "heslíčko"}, {}, 0},
        {{}, {"LUMIDEX_PASSWORD=heslíčko"}, 0},
        {{}, {"LUMIDEX_PASSWORD=spatne"}, 5},
        {{}, {"LUMIDEX_PASSWORD="}, 5},
        {{"--password", "heslíčko"}, {"LUMIDEX_PASSWORD=spatne"}, 0},  // the argument wins
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.passwordArgs;
        // The password option ends up before the command: for the second row the arguments are
        // --password, spatne, dump and the path.
        args.insert(args.end(), {"dump", path.string()});
        const CliRun run = runCli(tmp, args, c.environment);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.out.find("pbkdf2"), std::string::npos);
        // The search is case-sensitive, so this would catch a field printed under the name
        // passwordVerifier while the passwordProtected line passes. Both checks run for refused
        // passwords too.
        EXPECT_EQ(run.out.find("Verifier"), std::string::npos);
        if (c.exitCode == 0)
            EXPECT_NE(run.out.find(R"("passwordProtected": true)"), std::string::npos);
        else
            EXPECT_NE(run.err.find("password"), std::string::npos) << run.err;
    }
}

TEST_F(CliTest, OnATerminalThePasswordIsAskedForWithoutEcho) {
    CatalogueDocument doc(clock, order);
    fillSample(doc);
    // runCliOnTerminal removes LUMIDEX_PASSWORD from the child's environment and no argument gives
    // the password, so the prompt is the one source left.
    doc.list.passwordProtected = true;
    doc.list.passwordVerifier = verifier.make(cz("heslíčko"));
    const fs::path path = tmp / "protected.dtb";
    writeCatalogue(path, doc);

    struct Case {
        std::string typed;
        int exitCode;
    };
    for (const Case& c : std::vector<Case>{{"heslíčko", 0}, {"spatne", 5}}) {
        // The helper waits for the start of the prompt before typing, then collects output until
        // the program closes the terminal. The full prompt, with the path in it, is checked
        // afterwards.
        const TerminalRun run = runCliOnTerminal(tmp, {"info", path.string()}, "Password for ", c.typed);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.shown;
        EXPECT_NE(run.shown.find("Password for " + path.string() + ": "), std::string::npos) << run.shown;
        // On a pseudo-terminal the echo of typed keys arrives in the same stream as the program's
        // output, so finding the typed word here means it was echoed or printed.
        EXPECT_EQ(run.shown.find(c.typed), std::string::npos) << "echoed: " << run.shown;
        // Compares two truth values: the line must be there when the password was right and must
        // be absent when it was wrong.
        EXPECT_EQ(run.shown.find("passwordProtected: yes") != std::string::npos, c.exitCode == 0) << run.shown;
    }
    // Nothing is asked of an open catalogue.
    const TerminalRun open = runCliOnTerminal(tmp, {"info", sampleCatalogue().string()}, "", "");
    // With an empty prompt the helper reads until the program has gone. A program that stopped to
    // ask would be killed after a minute without output, and the exit code would be -1 instead of
    // 0.
    EXPECT_EQ(open.exitCode, 0) << open.shown;
    EXPECT_EQ(open.shown.find("Password"), std::string::npos) << open.shown;
}

// ---- help and version ----

TEST_F(CliTest, HelpAndVersionPrintAndSucceed) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // Help must also work after a command that lacks its file, as in the third row. The line break
    // in the version row keeps a longer number such as 1.091 from matching.
    const std::vector<Case> cases = {
        {{"--help"}, "usage: lumidex-cli"},
        {{"-h"}, "LUMIDEX_PASSWORD"},
        {{"info", "--help"}, "export --csv FILE"},
        {{"--version"}, "lumidex-cli 1.09\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(tmp, c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.front() << ": " << run.err;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

TEST_F(CliTest, DumpHidesRememberedAndAccountPasswords) {
    AesGcmSecretProtector protector(tmp / "key");
    // This TNSetup is given the protector because it stores a secret; the settings in the other
    // tests hold none and are built without one.
    TNSetup setup(&protector);
    ASSERT_GE(setup.setSecret("ZapamatovaneHesloDB", "tajne123", setupType::ShortText), 0);
    ASSERT_TRUE(setup.save(tmp / "setup.dat"));

    TNUzivatele users(verifier, protector);
    ASSERT_GE(users.add("eva", "Eva", "heslo123", "", true, true), 0);
    // Index 0 is the account just added. Its password is now remembered as well, so the file holds
    // more than the login verifier to keep out of the dump.
    ASSERT_TRUE(users.setRememberPassword(0, true, "heslo123"));
    ASSERT_TRUE(users.save(tmp / "users.dat"));

    const CliRun settings = runCli(tmp, {"dump", (tmp / "setup.dat").string()});
    ASSERT_EQ(settings.exitCode, 0) << settings.err;
    // The raw string spans three lines, so its line breaks and six-space indents are part of the
    // text looked for. Reindenting it here would make the test fail.
    EXPECT_NE(settings.out.find(R"("name": "ZapamatovaneHesloDB",
      "type": 50,
      "value": "<hidden>")"),
              std::string::npos)
        << settings.out;
    // The stored form of the secret must stay out of the output too, not just the plain password.
    EXPECT_EQ(settings.out.find("aesgcm"), std::string::npos);

    const CliRun accounts = runCli(tmp, {"dump", (tmp / "users.dat").string()});
    ASSERT_EQ(accounts.exitCode, 0) << accounts.err;
    EXPECT_NE(accounts.out.find(R"("hasPassword": true)"), std::string::npos);
    EXPECT_EQ(accounts.out.find("pbkdf2"), std::string::npos);
    EXPECT_EQ(accounts.out.find("aesgcm"), std::string::npos);
}

// ---- export ----

TEST_F(CliTest, CsvHasTheMainListsTextColumnsQuotedPerRfc4180) {
    const CliRun run = runCli(tmp, {"export", "--csv", sampleCatalogue().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, so header, column order and line ends all count. Rows end in
    // \r\n while a break inside a cell is a bare \n. The first title is quoted for its comma,
    // quotes and line break, with inner quotes doubled; A\B holds none of these and stays bare.
    const std::string expected =
        "Typ záznamu,Název/Původní,Interpret,Rok,Orig.,Hodnocení,Půjčeno\r\n"
        "AUDIO,\"Žluťoučký kůň, \"\"ryzák\"\"\nOrig\",A\\B,1999,Originál,80 %,\"Od: 5.3.2009\nDo: 6.4.2009\"\r\n"
        "VIDEO,Film,,,,0 %,NE\r\n"
        "KNIHA,Kniha,,1980,,0 %,NE\r\n";
    EXPECT_EQ(run.out, expected);
}

// ---- failures ----

TEST_F(CliTest, FailuresHaveDistinctExitCodesAndAMessage) {
    const fs::path catalogue = sampleCatalogue();
    const std::string bytes = readFileBytes(catalogue);
    // Half of a real catalogue still begins with its header, so it is recognised and then found
    // damaged, code 4, unlike the text file, which is foreign, code 3.
    writeFileBytes(tmp / "cut.dtb", bytes.substr(0, bytes.size() / 2));
    // A copy that differs from a good catalogue in one byte, so a refusal can come from nothing
    // but the version.
    std::string future = bytes;
    future[15] = 3;  // the version after the 13-byte magic
    writeFileBytes(tmp / "future.dtb", future);
    writeFileBytes(tmp / "text.txt", "hello, world");
    writeFileBytes(tmp / "empty.dat", "");
    fs::create_directory(tmp / "folder");
    TNKontakty contacts(order);
    writeFile(tmp / "contacts.dat", [&](FieldWriter& w) {
        contacts.write(w);
        return w.ok();
    });

    struct Case {
        std::string name;
        std::vector<std::string> args;
        int exitCode;
    };
    const std::string dir = tmp.path().string();
    // Code 1 is a wrong command line, 2 a source that cannot be read as a file, 3 content of an
    // unknown kind or version or one the command does not handle, 4 damage, and 6 a target that
    // cannot be written. Code 5, for passwords, has its own tests above.
    const std::vector<Case> cases = {
        {"NoCommand", {}, 1},
        {"UnknownCommand", {"list", catalogue.string()}, 1},
        {"ExportWithoutFormat", {"export", catalogue.string()}, 1},
        {"ResaveWithoutTarget", {"resave", catalogue.string()}, 1},
        {"Missing", {"info", dir + "/none.dtb"}, 2},
        {"Folder", {"info", dir + "/folder"}, 2},
        {"Foreign", {"info", dir + "/text.txt"}, 3},
        {"Empty", {"dump", dir + "/empty.dat"}, 3},
        {"FutureVersion", {"info", dir + "/future.dtb"}, 3},
        {"ContactsToCsv", {"export", "--csv", dir + "/contacts.dat"}, 3},
        {"Damaged", {"dump", dir + "/cut.dtb"}, 4},
        {"UnwritableTarget", {"resave", catalogue.string(), dir + "/no/such/folder/out.dtb"}, 6},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(tmp, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_FALSE(run.err.empty()) << c.name;
        // Standard output must stay empty even for the dump of the cut catalogue, so a script
        // never receives half a JSON text.
        EXPECT_TRUE(run.out.empty()) << c.name << ": " << run.out;
    }
}

// ---- resave ----

std::vector<uint8_t> serialized(const std::function<void(FieldWriter&)>& write) {
    // Collects in memory what write puts out, so that two loaded documents can be compared as
    // plain byte vectors.
    MemoryOutput out;
    FieldWriter w(out);
    write(w);
    // ASSERT macros work only in functions that return void, hence EXPECT: a failed write marks
    // the test as failed, but the bytes are still returned.
    EXPECT_TRUE(w.ok());
    return out.bytes();
}

TEST_F(CliTest, ResavedFilesReopenIdentical) {
    const fs::path catalogue = tmp / "random.dtb";
    {
        CatalogueDocument doc(clock, order);
        RandomRecords random(7, {.minItems = 1});
        for (int i = 0; i < 20; ++i) {
            const int32_t index = doc.list.addRecord(1);
            // The assignment replaces the whole record, its id and loan fields included, so those
            // are set again below. The ids become index + 1 and thus differ, and no record claims
            // a loan, as this document has none.
            doc.list.record(index) = random.record();
            doc.list.record(index).ID = index + 1;
            doc.list.record(index).Pujceno = false;
            doc.list.record(index).IDPujcky = -1;
        }
        writeCatalogue(catalogue, doc);
    }
    TNKontakty contacts(order);
    // The names are added out of alphabetical order on purpose: the tool saves contacts sorted, so
    // the resaved file may differ from this one in order. Sorting both sides when they are read
    // back makes them comparable.
    for (const char* name : {"Zdena", "Adam", "Marie"}) contacts.add(name);
    writeFile(tmp / "contacts.dat", [&](FieldWriter& w) {
        contacts.write(w);
        return w.ok();
    });
    TNSetup setup;
    setup.setText("SouborMediaList", cz("/home/eva/sbírka.dtb"), setupType::Text);
    ASSERT_TRUE(setup.save(tmp / "setup.dat"));
    AesGcmSecretProtector protector(tmp / "key");
    TNUzivatele users(verifier, protector);
    users.add("eva", "Eva", "heslo123", cz("kočka"), false, true);
    ASSERT_TRUE(users.save(tmp / "users.dat"));

    // Each kind read back as the program reads it and written again to bytes.
    using Reread = std::function<std::vector<uint8_t>(const fs::path&)>;
    struct Case {
        std::string name;
        fs::path file;
        Reread reread;
    };
    // The lambdas capture locals of this test by reference, so they may be called only while it
    // runs, as the loop below does.
    const std::vector<Case> cases = {
        {"Catalogue", catalogue,
         [&](const fs::path& p) {
             CatalogueDocument doc(clock, order);
             EXPECT_EQ(readCatalogue(p, doc, "", verifier), catalogue_file::ReadResult::Ok);
             return serialized([&](FieldWriter& w) { catalogue_file::write(doc, w); });
         }},
        {"Contacts", tmp / "contacts.dat",
         [&](const fs::path& p) {
             TNKontakty back(order);
             FileInput in;
             EXPECT_TRUE(in.open(p));
             FieldReader r(in);
             EXPECT_TRUE(back.read(r));
             back.sort();  // opening sorts; the tool saves what it opened
             return serialized([&](FieldWriter& w) { back.write(w); });
         }},
        {"Settings", tmp / "setup.dat",
         [&](const fs::path& p) {
             TNSetup back;
             EXPECT_TRUE(back.load(p));
             return serialized([&](FieldWriter& w) { back.writeTo(w); });
         }},
        {"Users", tmp / "users.dat",
         [&](const fs::path& p) {
             TNUzivatele back(verifier, protector);
             EXPECT_TRUE(back.load(p));
             return serialized([&](FieldWriter& w) { back.writeTo(w); });
         }},
    };
    for (const Case& c : cases) {
        const fs::path out = tmp / ("resaved-" + c.name);
        const CliRun run = runCli(tmp, {"resave", c.file.string(), out.string()});
        // ASSERT ends the test here, since the comparison below would otherwise read a file that
        // may not exist.
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        // Both files go through the same reading and writing, so the comparison is of content; the
        // raw bytes may differ, as for the unsorted contacts.
        EXPECT_EQ(c.reread(out), c.reread(c.file)) << c.name;
    }
}

// Records of every kind with every field and list filled, written before the fields were
// described by one table: the tool must give back the very same bytes.
TEST_F(CliTest, ResaveKeepsTheBytesOfAnEarlierWrittenCatalogue) {
    const fs::path earlier = LUMIDEX_FIXTURES "/catalogue/v2-every-field.dtb";
    const fs::path out = tmp / "resaved.dtb";
    const CliRun run = runCli(tmp, {"resave", earlier.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string before = readFileBytes(earlier);
    // Guards the fixture itself: a small file put in its place could match without exercising all
    // the fields.
    ASSERT_GT(before.size(), 10'000u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of binary bytes, as
    // EXPECT_EQ would.
    EXPECT_TRUE(readFileBytes(out) == before);
}

TEST_F(CliTest, ResaveTurnsAVersionOneCatalogueIntoVersionTwo) {
    // A version-1 catalogue as older programs wrote it: two value lists, records without the
    // later fields.
    const fs::path oldFile = fixturePath("catalogue/v1-one-record.dtb");
    const fs::path newFile = tmp / "new.dtb";

    const CliRun before = runCli(tmp, {"info", oldFile.string()});
    ASSERT_EQ(before.exitCode, 0) << before.err;
    EXPECT_NE(before.out.find("version: 1"), std::string::npos);

    ASSERT_EQ(runCli(tmp, {"resave", oldFile.string(), newFile.string()}).exitCode, 0);
    const CliRun after = runCli(tmp, {"info", newFile.string()});
    EXPECT_NE(after.out.find("version: 2"), std::string::npos) << after.out;

    // The bytes of the two versions cannot be equal, so both files are read into documents and the
    // documents are compared.
    CatalogueDocument old(clock, order), resaved(clock, order);
    ASSERT_EQ(readCatalogue(oldFile, old, "", verifier), catalogue_file::ReadResult::Ok);
    ASSERT_EQ(readCatalogue(newFile, resaved, "", verifier), catalogue_file::ReadResult::Ok);
    EXPECT_EQ(resaved.list.formatVersion, 2);
    ASSERT_EQ(resaved.list.count(), 1);
    EXPECT_EQ(resaved.list.record(0), old.list.record(0));
    // A fixed text is checked as well, because a misreading that affects both files alike would
    // pass the comparison above.
    EXPECT_EQ(cp1250::toUtf8(resaved.list.record(0).Nazev), "Píseň");
    EXPECT_EQ(resaved.list.kategorie.list.entries(), old.list.kategorie.list.entries());
    EXPECT_EQ(resaved.list.name, cz("Sbírka"));
}

TEST_F(CliTest, ResaveTurnsPlainAccountPasswordsIntoVerifiers) {
    MemoryOutput out;
    FieldWriter w(out);
    // The header and fields are written by hand because TNUzivatele saves the newer version. The
    // order of the calls is the file layout, so none may be moved.
    writeHeader(w, TNUzivatele::kMagic, TNUzivatele::kPlainPasswordVersion);
    w.i4(0);  // active
    // One account follows, as four texts and two flags; the third text is its password in plain
    // form.
    w.u4(1);
    w.text8("eva");
    w.text8("Eva");
    w.text8("tajne123");
    w.text8("");
    w.boolean(false);
    w.boolean(true);
    w.i4(42);  // installation id
    writeFileBytes(tmp / "old.users", std::string(out.bytes().begin(), out.bytes().end()));

    ASSERT_EQ(runCli(tmp, {"resave", (tmp / "old.users").string(), (tmp / "new.users").string()}).exitCode, 0);
    const CliRun info = runCli(tmp, {"info", (tmp / "new.users").string()});
    EXPECT_NE(info.out.find("version: 2"), std::string::npos) << info.out;

    AesGcmSecretProtector protector(tmp / "key");
    TNUzivatele back(verifier, protector);
    ASSERT_TRUE(back.load(tmp / "new.users"));
    ASSERT_EQ(back.count(), 1);
    // Together with the next check this shows that the stored password was converted and that the
    // old password still opens the account.
    EXPECT_TRUE(verifier.isVerifier(back.at(0).password));
    EXPECT_TRUE(back.checkPassword(0, "tajne123"));
    EXPECT_EQ(back.installationId(), 42);
}

}  // namespace
