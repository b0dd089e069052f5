#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "CatalogueGenerator.h"
#include "VideoCollection.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "mainwindow/StartupSteps.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kRecords = 100000;

// What the start-up opens: a catalogue with no records (what the window costs by itself), the
// generator's mixed catalogue (every kind, covers) or a collection of films as people keep them.
enum class Shown : int64_t { Empty = 0, Mixed = 1, Films = 2 };

// A program folder, data home and config home in a temporary folder, and a generated
// catalogue of 100 000 records (or none) in the file the start-up opens for the default account.
struct StartupEnvironment {
    explicit StartupEnvironment(Shown shown) {
        fs::create_directories(folder / "program");
        fs::copy_file(fs::path(LUMIDEX_DATA) / "znaky.dat", folder / "program" / "znaky.dat");
        locations.programFolder = folder / "program";
        locations.xdgDataHome = (folder / "data").string();
        locations.xdgConfigHome = (folder / "config").string();
        locations.home = folder.path().string();
        // The window's workers report through Qt's event loop, as in the program.
        platform.dispatcher = [](std::function<void()> task) {
            QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
        };

        ProgramObjects objects(clock, platform, locations);
        startup::loadAccount(objects);
        catalogueFile = toPath(objects.setup.getText("SouborMediaList"));
        if (shown == Shown::Films) generateVideoCollection(objects.document, kRecords);
        if (shown == Shown::Mixed) generateCatalogue(objects.document, kRecords);
        if (!saveSafely(catalogueFile,
                        [&objects](FieldWriter& w) { return catalogue_file::write(objects.document, w); }))
            catalogueFile.clear();
    }

    TempFolder folder;
    FixedClock clock{LocalTime{2026, 12, 15, 10, 30, 0, 0}};
    FakePlatform platform;
    LocationEnvironment locations;
    fs::path catalogueFile;
};

StartupEnvironment& environment(int64_t shown) {
    static std::map<int64_t, std::unique_ptr<StartupEnvironment>> made;
    std::unique_ptr<StartupEnvironment>& env = made[shown];
    if (!env) env = std::make_unique<StartupEnvironment>(static_cast<Shown>(shown));
    return *env;
}

// The window built over the objects, shown and painted for the first time.
std::unique_ptr<TfrmMain> startWindow(ProgramObjects& objects) {
    auto window = std::make_unique<TfrmMain>(objects);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab());
    return window;
}

std::unique_ptr<ProgramObjects> makeObjects(StartupEnvironment& env) {
    return std::make_unique<ProgramObjects>(env.clock, env.platform, env.locations);
}

bool ready(benchmark::State& state, const StartupEnvironment& env) {
    if (!env.catalogueFile.empty()) return true;
    state.SkipWithError("the catalogue could not be written");
    return false;
}

// Every message box means the start-up went wrong (or reported something it should not).
void reportMessages(benchmark::State& state, FakePlatform& platform) {
    if (!platform.messages.empty()) state.SkipWithError(("a message was shown: " + platform.messages[0].text).c_str());
    platform.messages.clear();
}

// Program start as the user sees it: the window built over the account's catalogue, shown
// and painted for the first time.
void BM_StartMainWindow(benchmark::State& state) {
    StartupEnvironment& env = environment(state.range(0));
    if (!ready(state, env)) return;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = makeObjects(env);
        state.ResumeTiming();
        auto window = startWindow(*objects);
        state.PauseTiming();
        rows = window->listPanel().list().model()->rowCount();
        window.reset();
        objects.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    reportMessages(state, env.platform);
}

// The catalogue opened by the start-up steps alone, without a window.
void BM_OpenCatalogueAtStartup(benchmark::State& state) {
    StartupEnvironment& env = environment(state.range(0));
    if (!ready(state, env)) return;
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = makeObjects(env);
        state.ResumeTiming();
        startup::loadAccount(*objects);
        if (startup::openFiles(*objects) != catalogue_file::OpenResult::Loaded)
            state.SkipWithError("the catalogue was not loaded");
        state.PauseTiming();
        objects.reset();
        state.ResumeTiming();
    }
    reportMessages(state, env.platform);
}

// The same file's bytes read raw, the floor any opening stands on.
void BM_ReadCatalogueBytes(benchmark::State& state) {
    StartupEnvironment& env = environment(state.range(0));
    if (!ready(state, env)) return;
    const auto size = static_cast<size_t>(fs::file_size(env.catalogueFile));
    for (auto _ : state) {
        // Into fresh memory, as opening has to find memory it did not have.
        const std::unique_ptr<char[]> bytes(new char[size]);
        std::ifstream in(env.catalogueFile, std::ios::binary);
        in.read(bytes.get(), static_cast<std::streamsize>(size));
        if (static_cast<size_t>(in.gcount()) != size) state.SkipWithError("the file could not be read");
        benchmark::DoNotOptimize(bytes.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
    state.counters["MB"] = static_cast<double>(size) / 1e6;
}

// Scrolling the started window's list by one page and painting the rows that came in, in
// a window of the given width and height.
void BM_ScrollListPage(benchmark::State& state) {
    StartupEnvironment& env = environment(state.range(0));
    if (!ready(state, env)) return;
    const auto objects = makeObjects(env);
    const auto window = startWindow(*objects);
    window->resize(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    QApplication::processEvents();
    CatalogueListView& list = window->listPanel().list();
    QScrollBar& bar = *list.verticalScrollBar();
    for (auto _ : state) {
        bar.setValue(bar.value() + bar.pageStep() > bar.maximum() ? 0 : bar.value() + bar.pageStep());
        benchmark::DoNotOptimize(list.viewport()->grab());
    }
    state.counters["rows"] = list.model()->rowCount();
    state.counters["page"] = bar.pageStep();
    reportMessages(state, env.platform);
}

// A window start is heavy: a few runs tell enough.
void heavy(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); }

// Each over the empty, the mixed and the films catalogue: the first rows of a catalogue should
// come about as fast as an empty window and a raw read of its file.
void catalogues(benchmark::internal::Benchmark* b) {
    b->ArgName("shown")->Arg(static_cast<int64_t>(Shown::Empty))->Arg(static_cast<int64_t>(Shown::Mixed));
    b->Arg(static_cast<int64_t>(Shown::Films));
}

BENCHMARK(BM_StartMainWindow)->Apply(heavy)->Apply(catalogues)->Iterations(3);
BENCHMARK(BM_OpenCatalogueAtStartup)->Apply(heavy)->Apply(catalogues)->Iterations(3);
BENCHMARK(BM_ReadCatalogueBytes)->Apply(heavy)->Apply(catalogues)->Iterations(10);
// The first start's window size, then one near a maximised window on a common screen.
BENCHMARK(BM_ScrollListPage)->Apply(heavy)->Iterations(200)->Args({1, 790, 560})->Args({1, 1600, 1000});

}  // namespace
