/*
 * Checks that imports of oversized or highly compressed input are refused, or kept within a memory
 * bound, and that cover pictures are stored sparingly. The helpers importCsvFile and
 * importCollection run a complete read and return the outcome as text, so heap_bound::run can
 * measure the call and one comparison covers success and refusal alike. CountedSource shows how
 * much was read before a refusal. The last two tests follow pictures into ImportedCovers, which
 * shares equal ones and stops at its limits on new bytes and free space.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/CoverPicture.h"
#include "catalogue/JpegCodec.h"
#include "core/ByteStream.h"
#include "document/CatalogueFile.h"
#include "importer/ByteSource.h"
#include "importer/CsvImport.h"
#include "importer/ImportFixture.h"
#include "importer/ImportedCovers.h"
#include "importer/TellicoImport.h"
#include "support/HeapBound.h"
#include "support/TellicoCollection.h"
#include "support/TempFolder.h"

namespace {

namespace tc = tellico_collection;

constexpr size_t kMiB = size_t{1} << 20;

// Bytes in memory that tell how many of them were read, rewinds included.
class CountedSource : public MemorySource {
public:
    using MemorySource::MemorySource;
    ptrdiff_t read(char* buffer, size_t size) override {
        const ptrdiff_t got = MemorySource::read(buffer, size);
        // A negative result would wrap to a huge number in the unsigned total, so it counts as
        // zero.
        handedOut += static_cast<uint64_t>(std::max<ptrdiff_t>(got, 0));
        return got;
    }
    uint64_t handedOut = 0;
};

// Adds whole pieces until the size is reached, so the text may run over by less than one piece,
// which the reserve allows for. "x\n" for 200002 bytes gives 100001 lines. The piece must not be
// empty, or the loop would not end.
std::string repeated(std::string_view piece, size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text += piece;
    return text;
}

// One flat shade over 40 by 60 pixels, so different shades give different pictures. A failed
// encoding gives an empty string.
std::string jpeg(uint8_t shade) {
    CoverPicture picture{40, 60, std::vector<uint8_t>(40 * 60 * 3, shade)};
    const auto bytes = encodeJpeg(picture, 90).value_or(std::vector<uint8_t>{});
    return std::string(bytes.begin(), bytes.end());
}

class ImportLimitsTest : public ImportFixture {
protected:
    void SetUp() override {
        // The base has to run first: it loads the character order and makes the new document.
        ImportFixture::SetUp();
        ASSERT_TRUE(tmp.ok());
    }

    // The whole import of a CSV file as the program runs it: read through, then streamed.
    std::string importCsvFile(const std::filesystem::path& file) {
        const auto source = FileSource::open(file);
        if (!source) return "unreadable";
        CsvTable table;
        std::string problem;
        // The same source is read twice: here for the header and a preview to guess the mapping
        // from, then by importCsv for all its rows.
        if (readCsv(*source, table, problem, kCsvPreview) != CsvStatus::Ok) return problem;
        ImportBatch batch(doc);
        const CsvImportResult result = importCsv(*source, table, guessCsvMapping(table), batch, {});
        if (result.status != CsvStatus::Ok) return result.problem;
        if (batch.commit(doc) != ImportBatch::CommitResult::Added) return "not added";
        return std::to_string(doc.list.count()) + " records";
    }

    std::string importCollection(const std::filesystem::path& file, ImportBatch& batch, const CoverSink& covers = {}) {
        TellicoArchive archive;
        if (archive.openFile(file) != TellicoArchive::OpenResult::Ok) return "not opened";
        const TellicoImportResult result = importTellico(archive, batch, {}, covers);
        if (result.status != TellicoImportResult::Status::Done) return result.problem;
        // A refused entry does not fail the import, so both counts are given.
        return std::to_string(batch.recordCount()) + " records, " + std::to_string(batch.refused().size()) + " refused";
    }

    // Writes the document to memory to learn the size of its file, the measure the memory bound is
    // built on.
    size_t catalogueFileBytes() {
        MemoryOutput out;
        FieldWriter w(out);
        EXPECT_TRUE(catalogue_file::write(doc, w));
        return out.bytes().size();
    }

    TempFolder tmp;
};

TEST_F(ImportLimitsTest, ACsvFileBeyondTheLimitsIsRefusedAfterReadingLittleOfIt) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
        bool stopsEarly;  // refused long before the end of the file
    };
    // One byte over the limit for a field.
    const std::string megabyteField(kMiB + 1, 'x');
    // In the row over 16 megabytes each field is one byte short of a megabyte and only its comma
    // completes it, so no field breaks its own limit and 17 of them break the row's. The last case
    // has 100001 rows, one too many. Both column cases hold about ten million bytes.
    const std::vector<Case> cases = {
        {"ten million columns in a row", "Název\n" + std::string(10'000'000, ','),
         "Řádek 2 má více než 10000 sloupců, tolik jich import nepřijme.", true},
        {"ten million columns in the header", std::string(10'000'000, ';') + "\n",
         "Řádek 1 má více než 10000 sloupců, tolik jich import nepřijme.", true},
        {"a field over a megabyte", "Název\n\"" + megabyteField + "\"\n",
         "Pole na řádku 2 je delší než 1 MiB, tak dlouhé pole import nepřijme.", false},
        {"a row over 16 megabytes", "a\n" + repeated(std::string(kMiB - 1, 'x') + ",", 17 * kMiB),
         "Řádek 2 je delší než 16 MiB, tak dlouhý řádek import nepřijme.", false},
        {"more rows than a catalogue holds", "Název\n" + repeated("x\n", 2 * 100'001),
         "Soubor má více než 100000 řádků se záznamy, databáze jich pojme nejvýše 100000.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountedSource source(c.bytes);
        CsvTable table;
        std::string problem;
        EXPECT_EQ(readCsv(source, table, problem, kCsvPreview), CsvStatus::OverLimit);
        EXPECT_EQ(problem, c.problem);
        // Refused where the limit is crossed, not after reading on to the end.
        if (c.stopsEarly) {
            EXPECT_LT(source.handedOut, kMiB);
        }
    }
}

TEST_F(ImportLimitsTest, A20MegabyteCsvOfShortRowsIsRefusedWithinTheFixedBound) {
    const auto file = tmp / "short-rows.csv";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is imported. At 8 bytes a row it holds over 2.6 million rows.
    std::ofstream(file, std::ios::binary) << "Typ,Název\n" << repeated("VIDEO,x\n", 20 * kMiB);
    const heap_bound::Run run = heap_bound::run(64 * kMiB, [&] { return importCsvFile(file); });
    EXPECT_TRUE(run.within) << run.peakBytes;
    EXPECT_EQ(run.result, "Soubor má více než 100000 řádků se záznamy, databáze jich pojme nejvýše 100000.");
    EXPECT_EQ(doc.list.count(), 0);
}

TEST_F(ImportLimitsTest, A20MegabyteCsvThatFillsACatalogueKeepsWithinFourTimesItsFile) {
    const auto file = tmp / "full.csv";
    {
        // The block around the stream closes it, so the size taken below is that of the finished
        // file.
        std::ofstream out(file, std::ios::binary);
        out << "Typ,Název,Poznámka\n";
        // Exactly as many rows as a catalogue holds, each a little over 200 bytes, which makes
        // about 20 MiB.
        for (int i = 0; i < 100'000; ++i) out << "KNIHA,Kniha " << i << "," << std::string(190, 'p') << "\n";
    }
    ASSERT_GT(std::filesystem::file_size(file), 19 * kMiB);
    // Only a loose cap of 800 MiB, because the real bound depends on the catalogue's file size,
    // which is known once the import is done.
    const heap_bound::Run run = heap_bound::run(200 * 4 * kMiB, [&] { return importCsvFile(file); });
    ASSERT_EQ(run.result, "100000 records");
    const size_t bound = 4 * catalogueFileBytes() + 64 * kMiB;
    // A negative peak is not compared; only the loose cap applies then.
    if (run.peakBytes >= 0) {
        EXPECT_LE(run.peakBytes, static_cast<int64_t>(bound));
    }
    EXPECT_TRUE(run.within);
}

TEST_F(ImportLimitsTest, A64MebibyteCollectionIsReadWithinTheFixedBound) {
    struct Case {
        const char* name;
        std::string entries;
        std::string result;
    };
    // An entry of the first case takes 31 bytes, so 64 MiB hold over two million and the whole
    // import is refused. In the second case only the one entry is refused and the import itself
    // finishes.
    const std::vector<Case> cases = {
        {"many small entries", repeated("<entry><title>x</title></entry>", 64 * kMiB),
         "Sbírka má více než 100000 položek, databáze jich pojme nejvýše 100000."},
        {"one entry of 64 MiB", "<entry><title>" + std::string(64 * kMiB, 'x') + "</title></entry>",
         "0 records, 1 refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = tmp / "bomb.tc";
        ASSERT_TRUE(tc::writeZip(file, {{"tellico.xml", "<?xml version=\"1.0\"?><tellico><collection type=\"2\">" +
                                                            c.entries + "</collection></tellico>"}}));
        // The repeated text packs to under 1 MiB, so the size of the archive says nothing of what
        // comes out of it.
        EXPECT_LT(std::filesystem::file_size(file), kMiB);
        ImportBatch batch(doc);
        const heap_bound::Run run = heap_bound::run(64 * kMiB, [&] { return importCollection(file, batch); });
        EXPECT_TRUE(run.within) << run.peakBytes;
        EXPECT_EQ(run.result, c.result);
    }
}

TEST_F(ImportLimitsTest, TwoHundredEntriesNamingOnePictureStoreItOnce) {
    auto entries = tc::videoEntries(200);
    for (auto& e : entries) e.cover = "one.jpeg";
    // One entry of the 200 names another picture, so that storing one file for everything would
    // fail as well.
    entries[7].cover = "other.jpeg";
    const auto file = tmp / "shared.tc";
    ASSERT_TRUE(tc::writeZip(
        file,
        {{"tellico.xml", tc::videoXml(entries)}, {"images/one.jpeg", jpeg(90)}, {"images/other.jpeg", jpeg(200)}}));
    const auto folder = tmp / "obaly";
    {
        ImportedCovers covers(folder, clock);
        ImportBatch batch(doc);
        EXPECT_EQ(importCollection(
                      file, batch,
                      [&covers](TNMediaObal& cover, std::string_view picture) { return covers.put(cover, picture); }),
                  "200 records, 0 refused");
        std::set<std::string> named;
        for (int32_t i = 0; i < batch.recordCount(); ++i) {
            ASSERT_EQ(batch.record(i).Obaly.count(), 1);
            // Each record has its own Nahled even though the picture's file is shared.
            EXPECT_FALSE(batch.record(i).Obaly[0].Nahled.empty());
            named.insert(std::string(batch.record(i).Obaly[0].Soubor.view()));
        }
        EXPECT_EQ(named.size(), 2u);
        EXPECT_EQ(covers.count(), 2);
        // Called before covers goes out of scope, and the folder is counted only afterwards, so
        // the files have to outlast the object.
        covers.keep();
    }
    // Counts everything in the folder, so a leftover file would show as well as a missing one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(ImportLimitsTest, NewPicturesStopAtTheImportsTotalAndTheDisksFreeSpace) {
    const std::string first = jpeg(10);
    const std::string second = jpeg(240);
    uint64_t free = 1 << 30;
    // The allowance is one byte short of both pictures together: the first fits and the second
    // does not. Free space is ample here, so only the total can stop it.
    ImportedCovers covers(tmp / "obaly", clock, systemFileOps(),
                          {.newBytes = first.size() + second.size() - 1, .spareBytes = 1000},
                          [&free](const std::filesystem::path&) { return std::optional<uint64_t>(free); });
    TNMediaObal a, b, c;
    EXPECT_EQ(covers.put(a, first), std::nullopt);
    EXPECT_EQ(covers.put(b, first), std::nullopt);  // the same picture again costs nothing
    EXPECT_EQ(covers.put(c, second), "nové obrázky jednoho importu mohou mít dohromady nejvýše " +
                                         std::to_string(first.size() + second.size() - 1) + " bajtů");
    // A refused picture leaves the cover without a file name.
    EXPECT_TRUE(c.Soubor.empty());
    EXPECT_EQ(b.Soubor, a.Soubor);

    // Uses the default limits. The lambda holds free by reference, so the value set on the next
    // line counts although the object is already made.
    ImportedCovers roomy(tmp / "obaly", clock, systemFileOps(), {},
                         [&free](const std::filesystem::path&) { return std::optional<uint64_t>(free); });
    // One byte less than the picture and a reserve of 64 MiB, which puts the default spare space
    // at that size.
    free = second.size() + (64 << 20) - 1;
    EXPECT_EQ(roomy.put(c, second), "na disku se složkou obalů není dost místa");
    EXPECT_EQ(roomy.count(), 0);
    EXPECT_EQ(CoverLimits{}.newBytes, uint64_t{1} << 30);
}

}  // namespace
