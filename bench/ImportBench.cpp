// Importing Tellico video collections of 1k, 10k and 100k entries into a new catalogue, from
// the bytes of the .tc file to the records added, beside the reading of its XML alone; a plain
// CSV list of as many rows, and the same in the layout of a Goodreads export.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/Clock.h"
#include "importer/ByteSource.h"
#include "importer/CsvImport.h"
#include "importer/SourceFile.h"
#include "importer/TellicoImport.h"
#include "support/TellicoCollection.h"

namespace fs = std::filesystem;
namespace tc = tellico_collection;

namespace {

struct Environment {
    Environment() : clock({2026, 12, 15, 10, 20, 30, 0, 0}) {
        order.load(fs::path(LUMIDEX_DATA) / "znaky.dat");
        folder = fs::temp_directory_path() / ("lumidex-import-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~Environment() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    CharacterOrder order;
    FixedClock clock;
    fs::path folder;
};

Environment& environment() {
    static Environment env;
    return env;
}

// The .tc file of each size, written once and kept in memory as its bytes.
const std::string& collection(int entries) {
    static std::map<int, std::string> files;
    auto& bytes = files[entries];
    if (bytes.empty()) {
        const fs::path path = environment().folder / ("filmy-" + std::to_string(entries) + ".tc");
        tc::writeZip(path, {{"tellico.xml", tc::videoXml(tc::videoEntries(entries))}});
        readSourceFile(path, bytes);
        // Kept beside the benchmark's output for opening the same file elsewhere.
        if (const char* keep = std::getenv("LUMIDEX_KEEP_SAMPLE"))
            fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
    }
    return bytes;
}

void TellicoImport(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string& bytes = collection(entries);
    for (auto _ : state) {
        CatalogueDocument doc(environment().clock, environment().order);
        doc.makeNew();
        TellicoArchive archive;
        if (archive.open(bytes) != TellicoArchive::OpenResult::Ok) state.SkipWithError("not a collection");
        ImportBatch batch(doc);
        importTellico(archive, batch, {});
        if (batch.commit(doc) != ImportBatch::CommitResult::Added || doc.list.count() != entries)
            state.SkipWithError("not imported");
        benchmark::DoNotOptimize(doc.list.count());
    }
    state.SetItemsProcessed(state.iterations() * entries);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(TellicoImport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The zip and XML alone: what any reader of the file must pay.
void TellicoSummary(benchmark::State& state) {
    const std::string& bytes = collection(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TellicoArchive archive;
        archive.open(bytes);
        benchmark::DoNotOptimize(summarizeTellico(archive, 0));
    }
}
BENCHMARK(TellicoSummary)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reads the table and imports every row, as the import page does.
void importCsvText(benchmark::State& state, const std::string& csv, int rows) {
    for (auto _ : state) {
        CatalogueDocument doc(environment().clock, environment().order);
        doc.makeNew();
        MemorySource source(csv);
        CsvTable table;
        std::string problem;
        readCsv(source, table, problem, kCsvPreview);
        CsvMapping mapping = guessCsvMapping(table);
        if (mapping.kind == 0 && !mapping.mapsKind()) mapping.kind = 2;
        ImportBatch batch(doc);
        importCsv(source, table, mapping, batch, {});
        if (batch.commit(doc) != ImportBatch::CommitResult::Added || doc.list.count() != rows)
            state.SkipWithError("not imported");
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["file_MB"] = static_cast<double>(csv.size()) / 1e6;
}

void CsvImport(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string csv = "Typ;Název;Režisér;Rok;Kategorie\n";
    for (const tc::VideoEntry& e : tc::videoEntries(rows))
        csv += "VIDEO;\"" + e.title + "\";" + e.directors[0] + ";" + std::to_string(e.year) + ";" + e.genres[0] + "\n";
    importCsvText(state, csv, rows);
}
BENCHMARK(CsvImport)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every column of the export, with the values as Goodreads writes them: ="…" numbers, half
// the authors with letters Windows-1250 lacks, dates with slashes, shelves and a review.
void GoodreadsImport(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::string csv =
        "Book Id,Title,Author,Author l-f,Additional Authors,ISBN,ISBN13,My Rating,Average Rating,Publisher,Binding,"
        "Number of Pages,Year Published,Original Publication Year,Date Read,Date Added,Bookshelves,"
        "Bookshelves with positions,Exclusive Shelf,My Review,Spoiler,Private Notes,Read Count,Owned Copies\n";
    int i = 0;
    for (const tc::VideoEntry& e : tc::videoEntries(rows)) {
        const std::string n = std::to_string(++i);
        const std::string author = i % 2 ? "Jo Nesbø " + n : "Karel Čapek " + n;
        csv += n + ",\"" + e.title + ", díl " + n + "\"," + author + ",\"" + author + "\",,\"=\"\"80" + n +
               "\"\"\",\"=\"\"978" + n + "\"\"\"," + std::to_string(i % 6) + ",3.9" + ",Argo,Paperback," +
               std::to_string(100 + i % 400) + "," + std::to_string(e.year) + "," + std::to_string(e.year) +
               ",2019/05/03,2020/01/" + std::to_string(10 + i % 18) + ",\"krimi, " + e.genres[0] +
               "\",\"krimi (#1)\",read,\"Skvělé, \"\"napínavé\"\".\nDruhý řádek.\",,,1,0\n";
    }
    importCsvText(state, csv, rows);
}
BENCHMARK(GoodreadsImport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
