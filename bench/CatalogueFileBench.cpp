#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueGenerator.h"
#include "VideoCollection.h"
#include "core/Clock.h"
#include "core/FoldedSearch.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"
#include "mainwindow/RecoveryCopies.h"

namespace fs = std::filesystem;

namespace {

// The samples carry no password, so nothing is ever verified.
class NoPasswords : public PasswordVerifier {
public:
    bool matches(const TNString&, const TNString&) const override { return false; }
    bool isVerifier(const TNString&) const override { return false; }
    TNString make(const TNString&) const override { return {}; }
};

// What every benchmark shares: the character order, a clock and a scratch folder.
struct BenchEnvironment {
    BenchEnvironment() : clock({2026, 12, 15, 10, 20, 30, 0, 0}) {
        order.load(fs::path(LUMIDEX_DATA) / "znaky.dat");
        folder = fs::temp_directory_path() / ("lumidex-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    ~BenchEnvironment() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    CharacterOrder order;
    FixedClock clock;
    NoPasswords verifier;
    fs::path folder;
};

BenchEnvironment& environment() {
    static BenchEnvironment env;
    return env;
}

// The generator's mixed catalogue (every kind, covers) or a plain collection of films.
enum class Collection : int64_t { Mixed = 0, Films = 1 };

void generate(CatalogueDocument& doc, int32_t records, Collection kind) {
    if (kind == Collection::Films)
        generateVideoCollection(doc, records);
    else
        generateCatalogue(doc, records);
}

bool readCatalogue(CatalogueDocument& doc, const fs::path& file) {
    FileInput in;
    if (!in.open(file)) return false;
    FieldReader r(in);
    return catalogue_file::read(doc, r, TNString(), environment().verifier) == catalogue_file::ReadResult::Ok;
}

// A generated catalogue of each size and kind, written once to a file and kept in memory as
// opened from it, as a catalogue the user saves has been.
struct Sample {
    std::unique_ptr<CatalogueDocument> doc;
    fs::path file;
    uint64_t bytes = 0;
};

Sample& sample(const benchmark::State& state) {
    static std::map<std::pair<int64_t, int64_t>, Sample> samples;
    const auto records = static_cast<int32_t>(state.range(0));
    const auto kind = static_cast<Collection>(state.range(1));
    Sample& s = samples[{state.range(0), state.range(1)}];
    if (s.doc) return s;
    BenchEnvironment& env = environment();
    s.file = env.folder / ("catalogue-" + std::to_string(records) + "-" + std::to_string(state.range(1)) + ".dtb");
    {
        CatalogueDocument generated(env.clock, env.order);
        generate(generated, records, kind);
        saveSafely(s.file, [&](FieldWriter& w) { return catalogue_file::write(generated, w); });
    }
    s.doc = std::make_unique<CatalogueDocument>(env.clock, env.order);
    readCatalogue(*s.doc, s.file);
    s.bytes = fs::file_size(s.file);
    return s;
}

void BM_Open(benchmark::State& state) {
    Sample& s = sample(state);
    BenchEnvironment& env = environment();
    for (auto _ : state) {
        auto doc = std::make_unique<CatalogueDocument>(env.clock, env.order);
        if (!readCatalogue(*doc, s.file)) state.SkipWithError("the catalogue did not read");
        benchmark::DoNotOptimize(doc->list.count());
        state.PauseTiming();  // closing is not opening
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

// Into fresh memory each time, as opening must fill memory it did not have: a new mapping,
// since the heap may hand back pages an earlier benchmark already touched.
void BM_RawRead(benchmark::State& state) {
    Sample& s = sample(state);
    for (auto _ : state) {
        void* buffer = ::mmap(nullptr, s.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (buffer == MAP_FAILED) {
            state.SkipWithError("no memory for the raw read");
            break;
        }
        std::FILE* f = std::fopen(s.file.c_str(), "rb");
        if (!f || std::fread(buffer, 1, s.bytes, f) != s.bytes) state.SkipWithError("raw read failed");
        if (f) std::fclose(f);
        benchmark::DoNotOptimize(buffer);
        state.PauseTiming();
        ::munmap(buffer, s.bytes);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

void BM_Save(benchmark::State& state) {
    Sample& s = sample(state);
    const fs::path target = environment().folder / "saved.dtb";
    for (auto _ : state) {
        if (!saveSafely(target, [&](FieldWriter& w) { return catalogue_file::write(*s.doc, w); }))
            state.SkipWithError("the catalogue did not save");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

void BM_RawWrite(benchmark::State& state) {
    Sample& s = sample(state);
    const fs::path target = environment().folder / "raw.dtb";
    std::vector<uint8_t> bytes(s.bytes, 0x5A);
    for (auto _ : state) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                        ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("raw write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

// The search worker's work without its thread: every record of an opened catalogue searched
// in all its text fields.
void BM_SearchRecords(benchmark::State& state) {
    Sample& s = sample(state);
    const FoldedSearch search(std::string_view("ztracen"));
    for (auto _ : state) {
        int found = 0;
        for (int32_t i = 0; i < s.doc->list.count(); ++i) found += s.doc->list.view(i).containsText(search, 0);
        benchmark::DoNotOptimize(found);
    }
}

// What the window's thread pays for a recovery copy: the catalogue taken as the file's bytes,
// into the buffer of the copy before, as the program does after its first copy.
void BM_RecoverySnapshot(benchmark::State& state) {
    Sample& s = sample(state);
    std::vector<uint8_t> spare;
    for (auto _ : state) {
        auto snapshot = recovery::takeCatalogue(*s.doc, std::move(spare));
        if (!snapshot) state.SkipWithError("no snapshot");
        spare = std::move(snapshot->bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

// A whole recovery copy: the snapshot and its safe write, as the worker finishes it.
void BM_RecoveryCopy(benchmark::State& state) {
    Sample& s = sample(state);
    const fs::path folder = recovery::folder(environment().folder);
    std::vector<uint8_t> spare;
    for (auto _ : state) {
        auto snapshot = recovery::takeCatalogue(*s.doc, std::move(spare));
        if (!snapshot || !recovery::write(folder, *snapshot, systemFileOps())) state.SkipWithError("no recovery copy");
        if (snapshot) spare = std::move(snapshot->bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

// records/kind: 0 the mixed catalogue, 1 the films.
void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"records", "films"});
    for (const int64_t records : {1000, 10000, 100000}) b->Args({records, 0});
    b->Args({100000, 1});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_RawRead)->Apply(sizes);
BENCHMARK(BM_Open)->Apply(sizes);
BENCHMARK(BM_RawWrite)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_SearchRecords)->Apply(sizes);
BENCHMARK(BM_RecoverySnapshot)->Apply(sizes);
BENCHMARK(BM_RecoveryCopy)->Apply(sizes);

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Separate processes, so that the peak of opening is not hidden by the peak of generating.
int writeSample(int32_t records, Collection kind, const char* path) {
    BenchEnvironment& env = environment();
    CatalogueDocument doc(env.clock, env.order);
    generate(doc, records, kind);
    return saveSafely(path, [&](FieldWriter& w) { return catalogue_file::write(doc, w); }) ? 0 : 1;
}

int openSample(const char* path) {
    BenchEnvironment& env = environment();
    const long before = peakKilobytes();
    CatalogueDocument doc(env.clock, env.order);
    if (!readCatalogue(doc, path)) return 1;
    const long after = peakKilobytes();
    const auto fileKb = static_cast<long>(fs::file_size(path) / 1024);
    std::printf(
        "records %d, file %ld KB, peak RSS %ld KB before opening, %ld KB after: opening took %ld KB (%.2fx the file)\n",
        doc.list.count(), fileKb, before, after, after - before,
        static_cast<double>(after - before) / static_cast<double>(fileKb));
    return 0;
}

}  // namespace

// Besides the benchmarks: "--write-sample N FILE" writes a generated catalogue ("--write-films
// N FILE" the collection of films) and "--open-sample FILE" opens one and tells the peak
// memory it took.
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--write-sample") == 0)
        return writeSample(static_cast<int32_t>(std::stol(argv[2])), Collection::Mixed, argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--write-films") == 0)
        return writeSample(static_cast<int32_t>(std::stol(argv[2])), Collection::Films, argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--open-sample") == 0) return openSample(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
