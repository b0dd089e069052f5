#include <benchmark/benchmark.h>
#include <fcntl.h>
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
#include "core/Clock.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"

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

// A generated catalogue of each size, kept in memory and written once to a file.
struct Sample {
    std::unique_ptr<CatalogueDocument> doc;
    fs::path file;
    uint64_t bytes = 0;
};

Sample& sample(int32_t records) {
    static std::map<int32_t, Sample> samples;
    Sample& s = samples[records];
    if (s.doc) return s;
    BenchEnvironment& env = environment();
    s.doc = std::make_unique<CatalogueDocument>(env.clock, env.order);
    generateCatalogue(*s.doc, records);
    s.file = env.folder / ("catalogue-" + std::to_string(records) + ".dtb");
    saveSafely(s.file, [&](FieldWriter& w) { return catalogue_file::write(*s.doc, w); });
    s.bytes = fs::file_size(s.file);
    return s;
}

bool readCatalogue(CatalogueDocument& doc, const fs::path& file) {
    FileInput in;
    if (!in.open(file)) return false;
    FieldReader r(in);
    return catalogue_file::read(doc, r, TNString(), environment().verifier) == catalogue_file::ReadResult::Ok;
}

void BM_Open(benchmark::State& state) {
    Sample& s = sample(static_cast<int32_t>(state.range(0)));
    BenchEnvironment& env = environment();
    for (auto _ : state) {
        CatalogueDocument doc(env.clock, env.order);
        if (!readCatalogue(doc, s.file)) state.SkipWithError("the catalogue did not read");
        benchmark::DoNotOptimize(doc.list.count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

void BM_RawRead(benchmark::State& state) {
    Sample& s = sample(static_cast<int32_t>(state.range(0)));
    std::vector<uint8_t> buffer(s.bytes);
    for (auto _ : state) {
        std::FILE* f = std::fopen(s.file.c_str(), "rb");
        if (!f || std::fread(buffer.data(), 1, buffer.size(), f) != buffer.size())
            state.SkipWithError("raw read failed");
        if (f) std::fclose(f);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

void BM_Save(benchmark::State& state) {
    Sample& s = sample(static_cast<int32_t>(state.range(0)));
    const fs::path target = environment().folder / "saved.dtb";
    for (auto _ : state) {
        if (!saveSafely(target, [&](FieldWriter& w) { return catalogue_file::write(*s.doc, w); }))
            state.SkipWithError("the catalogue did not save");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes));
}

void BM_RawWrite(benchmark::State& state) {
    Sample& s = sample(static_cast<int32_t>(state.range(0)));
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

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_RawRead)->Apply(sizes);
BENCHMARK(BM_Open)->Apply(sizes);
BENCHMARK(BM_RawWrite)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Separate processes, so that the peak of opening is not hidden by the peak of generating.
int writeSample(int32_t records, const char* path) {
    BenchEnvironment& env = environment();
    CatalogueDocument doc(env.clock, env.order);
    generateCatalogue(doc, records);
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

// Besides the benchmarks: "--write-sample N FILE" writes a generated catalogue and
// "--open-sample FILE" opens one and tells the peak memory it took.
int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--write-sample") == 0)
        return writeSample(static_cast<int32_t>(std::stol(argv[2])), argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "--open-sample") == 0) return openSample(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
