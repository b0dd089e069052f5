/*
 * Saves, opens and reads catalogues on disk and in memory, checking that content survives, that
 * failures leave a defined state and tell the user, and that unchanged records keep their bytes.
 * The fixture hands settings, fake platform, password verifier and clock to save and open as one
 * bundle, so settings and messages from one call are still there at the next. A typical round trip
 * fills the document, saves it to a temporary folder, opens it into a second document and compares
 * the two through contentOf. Tests of cuts, damage and record form use write and read on memory
 * streams instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/Arena.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/TNSetup.h"
#include "core/TNSetupItem.h"
#include "document/CatalogueFile.h"
#include "support/FakePasswordVerifier.h"
#include "support/FakePlatform.h"
#include "support/RandomRecords.h"
#include "support/TempFolder.h"

namespace {

class CatalogueFileTest : public testing::Test {
protected:
    // The clock stands still, so the time stamped on a save is known: the year 2026 checked after
    // reopening comes from here.
    CatalogueFileTest()
        : clock({2026, 12, 15, 10, 20, 30, 0, 0}), doc(clock, order), services(setup, platform, verifier, clock) {
        services.userDataFolder = folder.path();
    }

    // The checks sit here and not in the constructor because a fatal assertion returns from its
    // function, which a constructor does not allow. The document already refers to the character
    // order, which gets its content only now.
    void SetUp() override {
        ASSERT_TRUE(order.load(LUMIDEX_DATA "/znaky.dat"));
        ASSERT_TRUE(folder.ok());
    }

    TNString pathOf(const char* name) const { return *fromPath(folder / name); }

    void fillRandom(uint32_t seed, int records) {
        doc.makeNew();
        RandomRecords random(seed);
        for (int i = 0; i < records; ++i) {
            // The argument here runs 1, 2, 3 and the one for the random record 0 to 3, so a pair
            // of them repeats only after twelve records.
            const int32_t index = doc.list.addRecord(static_cast<int32_t>(1 + i % 3));
            // The random record replaces the whole entry, including the identifier the list gave
            // it, so that is kept aside and put back.
            const int32_t id = doc.list.record(index).ID;
            doc.list.record(index) = random.record(static_cast<int32_t>(i % 4));
            doc.list.record(index).ID = id;
        }
        doc.list.keywords.list.add(cz("léto"));
        doc.list.owner = cz("Eliška");
        const int32_t loan = doc.loans.add();
        doc.loans[loan].name = cz("Půjčený film");
        doc.loans[loan].fee = 65050;
    }

    // Everything a save and an open keep, as the bytes of a second save.
    std::vector<uint8_t> contentOf(CatalogueDocument& d) {
        // The time of saving is blanked for the write, so that equal content gives equal bytes
        // whenever it was saved, and then put back so the caller's document is unchanged. The
        // check is an EXPECT because a fatal one cannot return from a function with a result, and
        // the stamp must be restored anyway.
        const TNDatumCas stamp = d.list.saved;
        d.list.saved = TNDatumCas{};
        MemoryOutput out;
        FieldWriter w(out);
        EXPECT_TRUE(catalogue_file::write(d, w));
        d.list.saved = stamp;
        return out.bytes();
    }

    // Members are built in the order they are declared. The character order and clock must come
    // before the document, and settings, platform and verifier before the services, because the
    // later ones are given the earlier ones.
    CharacterOrder order;
    FixedClock clock;
    CatalogueDocument doc;
    TNSetup setup;
    FakePlatform platform;
    FakePasswordVerifier verifier;
    TempFolder folder;
    CatalogueFileServices services;
};

TEST_F(CatalogueFileTest, SaveThenOpenGivesTheSameCatalogue) {
    fillRandom(7, 40);
    // Taken before saving, so content altered by the save itself would show up in the comparison
    // too.
    const auto before = contentOf(doc);
    // Set by hand, so that the check after saving proves save cleared it.
    doc.list.modified = true;
    // The second flag tells a copy from a normal save. With false, as here, the document takes
    // over the new file name and counts as unmodified.
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("a.dtb"), true, false, services));
    EXPECT_FALSE(doc.list.modified);
    EXPECT_EQ(doc.list.fileName, pathOf("a.dtb"));

    CatalogueDocument reopened(clock, order);
    ASSERT_EQ(catalogue_file::open(reopened, pathOf("a.dtb"), true, services), catalogue_file::OpenResult::Loaded);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(contentOf(reopened), before);
    EXPECT_EQ(reopened.list.saved.year, 2026);
    EXPECT_FALSE(reopened.list.modified);
    // A successful open also notes the path and the fact of its success in the settings; the
    // latter changes how a missing file is treated later.
    EXPECT_EQ(std::string(setup.getText("SouborMediaList").view()), std::string(pathOf("a.dtb").view()));
    EXPECT_TRUE(setup.getFlag("PrvniSouborMediaListUspesneOtevren"));
}

TEST_F(CatalogueFileTest, SavingACopyKeepsTheCurrentFile) {
    fillRandom(3, 5);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("main.dtb"), true, false, services));
    // The change is not in main.dtb, and writing it to a copy does not alter that, so the document
    // must stay modified and keep its name.
    doc.list.markChanged(false, true);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("copy.dtb"), true, true, services));
    EXPECT_EQ(doc.list.fileName, pathOf("main.dtb"));
    EXPECT_TRUE(doc.list.modified);
}

TEST_F(CatalogueFileTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    fillRandom(5, 3);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("a.dtb"), true, false, services));
    const auto old = readFileBytes(folder / "a.dtb");
    // Gives the document something unsaved. After the failed save the change must still be marked
    // as such, the name must still be a.dtb, and the bytes of a.dtb must equal those read above.
    doc.list.addRecord(1);
    doc.list.markChanged(false, true);

    std::filesystem::create_directory(folder / "blocked.dtb");  // a folder where the file should go
    EXPECT_FALSE(catalogue_file::save(doc, pathOf("blocked.dtb"), true, false, services));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Soubor nelze uložit");
    EXPECT_TRUE(doc.list.modified);
    EXPECT_EQ(doc.list.fileName, pathOf("a.dtb"));
    EXPECT_EQ(readFileBytes(folder / "a.dtb"), old);
}

TEST_F(CatalogueFileTest, MissingFileAtFirstStartIsSilentAndGivesExamples) {
    // The settings are still empty here, which counts as a first start: no message, and three
    // example records. They are in no file yet, hence the modified mark.
    ASSERT_EQ(catalogue_file::open(doc, pathOf("none.dtb"), true, services), catalogue_file::OpenResult::NotLoaded);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(doc.list.count(), 3);
    EXPECT_TRUE(doc.list.modified);

    // With several starts and an earlier successful open on record, the same missing file is
    // reported. The document still holds the three examples, so a count of 0 shows that open
    // cleared them.
    setup.setInt("PocetSpusteni", 4, setupType::LargeInt);
    setup.setInt("PrvniSouborMediaListUspesneOtevren", 1, setupType::Flag);
    ASSERT_EQ(catalogue_file::open(doc, pathOf("none.dtb"), true, services), catalogue_file::OpenResult::NotLoaded);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Databázi nelze otevřít");
    EXPECT_EQ(doc.list.count(), 0);
}

TEST_F(CatalogueFileTest, ForeignAndDamagedFilesLeaveAnEmptyCatalogue) {
    setup.setInt("PocetSpusteni", 1, setupType::LargeInt);
    fillRandom(11, 6);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("good.dtb"), true, false, services));
    auto bytes = readFileBytes(folder / "good.dtb");

    struct Case {
        const char* name;
        std::string bytes;
        const char* opening;
    };
    // Both changes of a single byte fall within the first sixteen and must be refused as a wrong
    // version, whereas half a file must be reported as damaged.
    std::string foreign = bytes;
    foreign[2] = 'X';
    const std::string cut = bytes.substr(0, bytes.size() / 2);
    std::string futureVersion = bytes;
    futureVersion[15] = 3;
    for (const Case& c :
         {Case{"foreign.dtb", foreign, " je chybné verze."}, Case{"future.dtb", futureVersion, " je chybné verze."},
          Case{"cut.dtb", cut, " se nepodařilo otevřít.\nSoubor je pravděpodobně poškozen."}}) {
        writeFileBytes(folder / c.name, c.bytes);
        // The platform collects messages over the whole test; clearing them lets each case count
        // its own.
        platform.messages.clear();
        EXPECT_EQ(catalogue_file::open(doc, pathOf(c.name), true, services), catalogue_file::OpenResult::NotLoaded);
        ASSERT_EQ(platform.messages.size(), 1u) << c.name;
        EXPECT_NE(platform.messages[0].text.find(c.opening), std::string::npos) << platform.messages[0].text;
        EXPECT_EQ(doc.list.count(), 0) << c.name;
        EXPECT_EQ(doc.loans.count(), 0) << c.name;
        EXPECT_TRUE(doc.list.openFailed);
    }
}

// Start-up reads the catalogue on a thread while the window is built: it must end exactly as
// opening on the spot does, told only what comes before reading until then, and waited for
// when the caller gives up on it.
TEST_F(CatalogueFileTest, OpeningInTheBackgroundEndsAsOpeningOnTheSpot) {
    // Both settings say that an earlier start succeeded, so the missing file below is reported and
    // not answered with examples.
    setup.setInt("PocetSpusteni", 1, setupType::LargeInt);
    setup.setInt("PrvniSouborMediaListUspesneOtevren", 1, setupType::Flag);
    fillRandom(23, 40);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("good.dtb"), true, false, services));
    const std::string bytes = readFileBytes(folder / "good.dtb");
    // Only the last nine bytes are gone, so the failure comes after nearly the whole file has been
    // read.
    writeFileBytes(folder / "cut.dtb", bytes.substr(0, bytes.size() - 9));
    // Protected only after good.dtb was written, so the two files differ in protection. No
    // password is entered in the settings, which is why opening this one must ask for it.
    doc.list.passwordProtected = true;
    doc.list.passwordVerifier = verifier.make("tajne");
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("protected.dtb"), true, false, services));

    const struct {
        const char* name;
        catalogue_file::OpenResult expected;
        // Messages expected once the background open is constructed but not yet finished. That a
        // file is missing is found before reading and told at once; damage is found by reading and
        // waits for finish, so the cut file has 0 here although it ends with a message.
        size_t toldBeforeReading;
    } cases[] = {
        {"good.dtb", catalogue_file::OpenResult::Loaded, 0},
        {"cut.dtb", catalogue_file::OpenResult::NotLoaded, 0},
        {"protected.dtb", catalogue_file::OpenResult::PasswordNeeded, 0},
        {"missing.dtb", catalogue_file::OpenResult::NotLoaded, 1},
    };
    for (const auto& c : cases) {
        // Opening on the spot gives the reference for result, messages and content. Both ways
        // report to the same platform, so its messages are copied and cleared in between.
        CatalogueDocument onTheSpot(clock, order);
        platform.messages.clear();
        EXPECT_EQ(catalogue_file::open(onTheSpot, pathOf(c.name), true, services), c.expected) << c.name;
        const std::vector<FakePlatform::Message> told = platform.messages;

        CatalogueDocument background(clock, order);
        platform.messages.clear();
        catalogue_file::BackgroundOpen opening(background, pathOf(c.name), true, services);
        EXPECT_EQ(platform.messages.size(), c.toldBeforeReading) << c.name;
        EXPECT_EQ(opening.finish(), c.expected) << c.name;
        ASSERT_EQ(platform.messages.size(), told.size()) << c.name;
        // Only the first 60 bytes of each message are compared; they may differ after that.
        for (size_t i = 0; i < told.size(); ++i)
            EXPECT_EQ(platform.messages[i].text.substr(0, 60), told[i].text.substr(0, 60)) << c.name;
        EXPECT_EQ(contentOf(background), contentOf(onTheSpot)) << c.name;
        EXPECT_EQ(background.list.openFailed, onTheSpot.list.openFailed) << c.name;
        EXPECT_EQ(background.passwordWanted.has_value(), onTheSpot.passwordWanted.has_value()) << c.name;
    }

    platform.messages.clear();
    {
        CatalogueDocument abandoned(clock, order);
        // Declared after the document and so destroyed before it. The wait for the reading thread
        // has to happen in that destruction, because the thread fills the document. The cut file
        // is used since it would give a message if finish were called.
        catalogue_file::BackgroundOpen opening(abandoned, pathOf("cut.dtb"), true, services);
    }
    EXPECT_TRUE(platform.messages.empty()) << "what reading found is told by finish() alone";
}

TEST_F(CatalogueFileTest, EveryCutOfAFileFailsCleanly) {
    fillRandom(13, 2);
    MemoryOutput out;
    FieldWriter w(out);
    ASSERT_TRUE(catalogue_file::write(doc, w));
    const auto& bytes = out.bytes();
    // One target serves all the cuts, so each failed read must also leave it fit for the next.
    CatalogueDocument target(clock, order);
    // The step grows with the position: every length up to 16 is tried, then 18, 20 and so on, and
    // at 1600 the next is 1701. The start of the file is covered closely while the number of reads
    // stays small. The full length is left out, as it would succeed.
    for (size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 16) {
        MemoryInput in(std::span(bytes.data(), cut));
        FieldReader r(in);
        const auto result = catalogue_file::read(target, r, "", verifier);
        EXPECT_NE(result, catalogue_file::ReadResult::Ok) << "cut at " << cut;
        EXPECT_EQ(target.list.count(), 0);
    }
}

// Telling how many records a file holds checks them a chunk at a time rather than all at once:
// it must come to what reading them all comes to, wherever a chunk cuts a record, for records
// larger than a chunk, and for every cut and damaged byte.
TEST_F(CatalogueFileTest, CountingRecordsAgreesWithReadingThem) {
    doc.makeNew();
    RandomRecords small(29);
    RandomRecords large(31, RandomRecordSizes{.minItems = 1, .maxThumbnailBytes = 400000});
    for (int i = 0; i < 900; ++i) {
        const int32_t index = doc.list.addRecord(1);
        // Large records go in at 150, 450 and 750, each with small ones on both sides, so chunk
        // borders can fall in either kind.
        ASSERT_TRUE(doc.list.store(index, i % 300 == 150 ? large.record(2) : small.record()));
    }
    MemoryOutput out;
    FieldWriter w(out);
    ASSERT_TRUE(catalogue_file::write(doc, w));
    const std::vector<uint8_t> bytes = out.bytes();

    // Reads the same bytes in both ways, each with its own document and stream, and demands the
    // same result whether that is success or failure. The counts are compared only after success,
    // since a failed read has no full count to match. The result is returned so that a caller can
    // ask for a certain one.
    const auto agree = [&](std::span<const uint8_t> file, const std::string& what) {
        CatalogueDocument whole(clock, order);
        CatalogueDocument counted(clock, order);
        MemoryInput wholeIn(file);
        FieldReader wholeReader(wholeIn);
        MemoryInput countedIn(file);
        FieldReader countedReader(countedIn);
        uint32_t count = 0;
        const catalogue_file::ReadResult read = catalogue_file::read(whole, wholeReader, "", verifier);
        EXPECT_EQ(catalogue_file::readCountingRecords(counted, countedReader, "", verifier, count), read) << what;
        if (read == catalogue_file::ReadResult::Ok) {
            EXPECT_EQ(count, static_cast<uint32_t>(whole.list.count())) << what;
        }
        return read;
    };
    EXPECT_EQ(agree(bytes, "the whole file"), catalogue_file::ReadResult::Ok);
    for (size_t k = 1; k <= 40; ++k) {
        // Forty places spread evenly inside the file, not at its start or end: with 4100 bytes
        // they are 100, 200 and so on to 4000. As the place is below the size, it can also be used
        // as the index of the byte to damage.
        const size_t at = bytes.size() * k / 41;
        agree(std::span(bytes.data(), at), "cut at " + std::to_string(at));
        std::vector<uint8_t> damaged = bytes;
        damaged[at] = 0xFF;  // a count or length far beyond the rest of the file, where one lies
        // No certain result is asked for: a changed byte inside a text may still read well, and
        // only agreement counts.
        agree(damaged, "damaged at " + std::to_string(at));
    }
}

TEST_F(CatalogueFileTest, PasswordProtectedCatalogue) {
    fillRandom(17, 2);
    doc.list.passwordProtected = true;
    doc.list.passwordVerifier = "tajne";  // the old plain form
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("p.dtb"), true, false, services));

    // A wrong password must leave the document without records but with the file name, so that the
    // same file can be tried again. The entered password is removed from the settings, which is
    // why the next attempt sets it anew.
    setup.setText("VlozeneHesloDB", "spatne", setupType::ShortText);
    EXPECT_EQ(catalogue_file::open(doc, pathOf("p.dtb"), true, services), catalogue_file::OpenResult::PasswordNeeded);
    EXPECT_EQ(doc.list.count(), 0);
    EXPECT_EQ(doc.list.fileName, pathOf("p.dtb"));
    EXPECT_TRUE(setup.getText("VlozeneHesloDB").empty());

    setup.setText("VlozeneHesloDB", "tajne", setupType::ShortText);
    ASSERT_EQ(catalogue_file::open(doc, pathOf("p.dtb"), true, services), catalogue_file::OpenResult::Loaded);
    EXPECT_EQ(doc.list.count(), 2);
    // Opening replaces the plain password in memory by a verifier, and the next save writes that.
    // Without this step the save below would store the plain form again.
    EXPECT_TRUE(verifier.isVerifier(doc.list.passwordVerifier));
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("p.dtb"), true, false, services));
    // The escape ends after 05 only because "t" is not a hexadecimal digit; a password beginning
    // with a to f would be drawn into it.
    std::string stored = "\x05tajne";  // as a Text8: length, then complemented bytes
    // Starts at 1 to leave the length byte as it is. Each letter becomes 255 minus its code, so
    // "t", 116, turns into 139.
    for (size_t i = 1; i < stored.size(); ++i) stored[i] = static_cast<char>(255 - static_cast<uint8_t>(stored[i]));
    EXPECT_EQ(readFileBytes(folder / "p.dtb").find(stored), std::string::npos)
        << "the plain password must not be written again";
}

TEST_F(CatalogueFileTest, RestoringAnUnadoptedCopyMarksItModified) {
    fillRandom(19, 4);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("backup.dtb"), true, true, services));
    CatalogueDocument restored(clock, order);
    // The false flag opens the file without adopting it. The content then belongs to no named
    // file, so the name stays empty and the document counts as modified, while the source path is
    // kept separately.
    ASSERT_EQ(catalogue_file::open(restored, pathOf("backup.dtb"), false, services),
              catalogue_file::OpenResult::Loaded);
    EXPECT_TRUE(restored.list.modified);
    EXPECT_TRUE(restored.list.fileName.empty());
    EXPECT_EQ(restored.restoredSource, folder / "backup.dtb");
}

TEST_F(CatalogueFileTest, RecordsWithoutIdentifiersGetThemOnOpen) {
    fillRandom(23, 3);
    // An identifier of 0 means none. It is saved as it stands, and opening has to fill it in.
    doc.list.record(1).ID = 0;
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("ids.dtb"), true, false, services));
    CatalogueDocument reopened(clock, order);
    ASSERT_EQ(catalogue_file::open(reopened, pathOf("ids.dtb"), true, services), catalogue_file::OpenResult::Loaded);
    // The new identifier must be the one the original list would hand out next, so it cannot clash
    // with one in use. It is not in the file yet, hence the modified mark.
    EXPECT_EQ(reopened.list.record(1).ID, doc.list.nextRecordId());
    EXPECT_TRUE(reopened.list.modified);
}

// Records nobody changed are written back byte for byte as they were read, even where the file
// holds a value the program would store in another form (a flag of 2 reads as set).
TEST_F(CatalogueFileTest, UnchangedRecordsAreSavedAsTheyWereRead) {
    fillRandom(41, 12);
    std::vector<uint8_t> file = contentOf(doc);
    // The first record is written alone and its bytes searched for in the whole file, which gives
    // its position without the test knowing the layout before it.
    MemoryOutput first;
    FieldWriter fw(first);
    doc.list.record(0).write(fw);
    const std::vector<uint8_t>& record0 = first.bytes();
    const auto at = std::search(file.begin(), file.end(), record0.begin(), record0.end());
    ASSERT_NE(at, file.end());
    const auto smazano = static_cast<size_t>(at - file.begin()) + 4;  // after the record's ID
    file[smazano] = 2;

    CatalogueDocument opened(clock, order);
    MemoryInput in(file);
    FieldReader r(in);
    ASSERT_EQ(catalogue_file::read(opened, r, "", verifier), catalogue_file::ReadResult::Ok);
    EXPECT_TRUE(opened.list.view(0).Smazano());
    // The file was itself made by contentOf, with a blank save time, so the two can be compared
    // whole. A record rebuilt from its fields would write 1 in place of the 2 and fail here.
    EXPECT_EQ(contentOf(opened), file);

    // A changed record is written in the program's form; the others stay as they were.
    opened.list.record(3).Nazev = cz("Změněný název");
    TNMediaItem fifth;
    ASSERT_TRUE(opened.list.copyRecord(5, fifth));
    fifth.Jazyk = cz("čeština");
    ASSERT_TRUE(opened.list.store(5, fifth));
    const std::vector<uint8_t> changed = contentOf(opened);
    // The first record lies before the changed ones, so its position holds even though their
    // lengths have changed.
    EXPECT_EQ(changed[smazano], 2);
    CatalogueDocument reopened(clock, order);
    MemoryInput again(changed);
    FieldReader r2(again);
    ASSERT_EQ(catalogue_file::read(reopened, r2, "", verifier), catalogue_file::ReadResult::Ok);
    EXPECT_EQ(reopened.list.view(3).Nazev(), cz("Změněný název"));
    EXPECT_EQ(reopened.list.view(5).text(&TNMediaItem::Jazyk), cz("čeština"));
    // Samples of the untouched records, compared with the original document. Record 0 is left out
    // because its flag byte was altered by hand, 3 and 5 because they were changed.
    for (const int32_t i : {1, 2, 4, 6, 11}) {
        TNMediaItem a, b;
        ASSERT_TRUE(doc.list.copyRecord(i, a) && reopened.list.copyRecord(i, b));
        EXPECT_EQ(a, b) << i;
    }
}

// A record whose bytes would lose something (a time of day in a date-only field) stays whole,
// so the program keeps seeing what it stored until the file is read again.
TEST_F(CatalogueFileTest, ARecordTheFileCannotHoldWholeIsKeptWhole) {
    fillRandom(43, 3);
    TNMediaItem record;
    ASSERT_TRUE(doc.list.copyRecord(1, record));
    record.DatumPorizeni.hour = 13;
    // store accepts the record although the file would drop the hour, and the view must still give
    // 13, not a value read back from the shortened bytes.
    ASSERT_TRUE(doc.list.store(1, record));
    EXPECT_EQ(doc.list.view(1).DatumPorizeni().hour, 13);
    record.PorizovaciCena = 70000;  // above what the file keeps: saving must fail, not store less
    ASSERT_TRUE(doc.list.store(1, record));
    MemoryOutput out;
    FieldWriter w(out);
    EXPECT_FALSE(catalogue_file::write(doc, w));
}

// An opened catalogue keeps its records in large blocks; what is taken out of it must stay
// whole after the catalogue is gone, and the blocks must go with the last of it.
TEST_F(CatalogueFileTest, RecordsTakenFromAnOpenedCatalogueOutliveIt) {
    fillRandom(31, 60);
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("a.dtb"), true, false, services));
    // Counted after the original document was filled and saved, so only blocks taken from here on
    // can make a difference.
    const size_t blocksBefore = arena::blocksAlive();
    std::vector<TNMediaItem> taken;
    {
        CatalogueDocument reopened(clock, order);
        ASSERT_EQ(catalogue_file::open(reopened, pathOf("a.dtb"), true, services), catalogue_file::OpenResult::Loaded);
        // Every seventh of the 60 records is moved out, at 0, 7 and so on to 56, which makes nine.
        for (int32_t i = 0; i < reopened.list.count(); i += 7) taken.push_back(std::move(reopened.list.record(i)));
        // Changes a record that was not taken, then empties the catalogue and lets it go out of
        // scope, so the taken records have to survive both.
        reopened.list.record(1).Nazev = cz("Změněný název");
        reopened.makeNew();
    }
    // Records are compared by the bytes they write, which covers all that the file would keep of
    // them.
    const auto stored = [](const TNMediaItem& item) {
        MemoryOutput out;
        FieldWriter w(out);
        item.write(w);
        return out.bytes();
    };
    ASSERT_EQ(taken.size(), 9u);
    for (size_t k = 0; k < taken.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(stored(taken[k]), stored(doc.list.record(static_cast<int32_t>(k * 7))));
    }
    // The taken records are the last to hold on to the blocks. Once they are gone the count must
    // be back at its earlier value; a higher one would mean a leak.
    taken.clear();
    EXPECT_EQ(arena::blocksAlive(), blocksBefore);
}

}  // namespace

namespace {

class CatalogueCoversTest : public CatalogueFileTest {
protected:
    // A record whose cover names a picture file in the given covers folder.
    void addCoverIn(const std::filesystem::path& coversFolder, const char* soubor) {
        std::filesystem::create_directories(coversFolder);
        writeFileBytes(coversFolder / soubor, "jpeg bytes");
        TNMediaItem& item = doc.list.record(doc.list.addRecord(1));
        // The record keeps the bare file name without a folder. Where the picture lies follows
        // from the catalogue's name, so a save under another name has to copy pictures too.
        item.Obaly[item.Obaly.add()].Soubor = soubor;
    }
};

TEST_F(CatalogueCoversTest, PicturesFollowTheCatalogueToANewNameAndIntoCopies) {
    doc.makeNew();
    // Saved first so that the document has a name, from which the covers folder obaly_a.dtb is
    // derived. The picture is put there before the next save looks for it.
    ASSERT_TRUE(catalogue_file::save(doc, pathOf("a.dtb"), true, false, services));
    addCoverIn(folder / "obaly_a.dtb", "img1.jpg");

    std::filesystem::create_directory(folder / "elsewhere");
    // An adopting save: the document is called b.dtb from here on, and its picture must turn up in
    // obaly_b.dtb beside it. The copy below takes its pictures from that folder.
    ASSERT_TRUE(catalogue_file::save(doc, *fromPath(folder / "elsewhere" / "b.dtb"), true, false, services));
    EXPECT_EQ(readFileBytes(folder / "elsewhere" / "obaly_b.dtb" / "img1.jpg"), "jpeg bytes");

    std::filesystem::create_directory(folder / "backups");
    ASSERT_TRUE(catalogue_file::save(doc, *fromPath(folder / "backups" / "copy.dtb"), true, true, services));
    // A copy's pictures go to the folder named after the current catalogue, beside the copy.
    EXPECT_EQ(readFileBytes(folder / "backups" / "obaly_b.dtb" / "img1.jpg"), "jpeg bytes");
}

}  // namespace
