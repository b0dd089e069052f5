#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "CatalogueGenerator.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/ui/RecordEditorPages.h"
#include "mainwindow/ProgramObjects.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace {

constexpr int32_t kRecords = 100000;

// The program's objects over a generated catalogue of 100 000 records, and the dialogs.
struct EditorEnvironment {
    EditorEnvironment() {
        std::filesystem::create_directories(folder / "program");
        LocationEnvironment locations;
        locations.programFolder = folder / "program";
        locations.xdgDataHome = (folder / "data").string();
        locations.xdgConfigHome = (folder / "config").string();
        locations.home = folder.path().string();
        objects = std::make_unique<ProgramObjects>(clock, platform, locations);
        generateCatalogue(objects->document, kRecords);
        host = std::make_unique<DialogHost>(window, *objects);
        registerRecordEditorPages(host->pages());
        window.setGeometry(0, 0, 1000, 700);
    }

    // Opens the editor on the record and runs the step once it shows.
    void edit(int32_t index, std::function<void(TfrmUnidlg&)> step) {
        QTimer::singleShot(0, &window, [step = std::move(step)] {
            if (auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget())) step(*dialog);
        });
        host->UniDialog("ZaznamAudioVideoKniha", objects->document.list.view(index).Typ(), index);
    }

    TempFolder folder;
    FixedClock clock{LocalTime{2026, 12, 15, 10, 30, 0, 0}};
    FakePlatform platform;
    std::unique_ptr<ProgramObjects> objects;
    QWidget window;
    std::unique_ptr<DialogHost> host;
};

EditorEnvironment& environment() {
    static EditorEnvironment env;
    return env;
}

// From the command to the editor shown with the record, then closed without saving.
void BM_OpenEditor(benchmark::State& state) {
    EditorEnvironment& env = environment();
    int32_t index = 0;
    for (auto _ : state) {
        env.edit(index, [](TfrmUnidlg& dialog) { dialog.btnZavritClick(); });
        index = (index + 7919) % kRecords;
    }
}

// Open, save (the label checked against every record, the record written back), closed.
void BM_OpenAndSaveEditor(benchmark::State& state) {
    EditorEnvironment& env = environment();
    int32_t index = 0;
    for (auto _ : state) {
        env.edit(index, [](TfrmUnidlg& dialog) { dialog.btnUlozitClick(); });
        index = (index + 7919) % kRecords;
    }
    if (!env.platform.messages.empty()) state.SkipWithError(env.platform.messages[0].text.c_str());
}

BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenAndSaveEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
