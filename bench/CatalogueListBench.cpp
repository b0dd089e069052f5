/*
 * Times the list area over one large catalogue: rebuilding and sorting a tab, showing it,
 * searching every record and painting a page of rows. The benchmarks share a single environment,
 * built on first use, so the tab, sort column and worker callbacks that one leaves behind are what
 * the next one finds. Each therefore sets what it depends on before its timed loop. A fake
 * platform stands in for the event loop, and the search benchmark has to run its posted calls
 * itself.
 */
#include <benchmark/benchmark.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>
#include <thread>

#include "CatalogueGenerator.h"
#include "core/ByteStream.h"
#include "core/Clock.h"
#include "core/TNSetup.h"
#include "document/CatalogueFile.h"
#include "mainwindow/CatalogueTabs.h"
#include "mainwindow/SearchWorker.h"
#include "mainwindow/ui/CatalogueListPanel.h"
#include "support/FakePasswordVerifier.h"
#include "support/FakePlatform.h"

namespace {

constexpr int32_t kRecords = 100000;
constexpr int kPageRows = 30;

// The document holds its records as they are after opening a catalogue file.
void reopen(CatalogueDocument& doc) {
    // A round trip through memory: the catalogue is written out in full before its bytes are
    // taken, then read back into the same document.
    MemoryOutput out;
    FieldWriter w(out);
    catalogue_file::write(doc, w);
    MemoryInput in(out.bytes());
    FieldReader r(in);
    catalogue_file::read(doc, r, TNString(), FakePasswordVerifier());
}

// One generated catalogue of 100 000 records, opened, with the list area built over it.
struct ListEnvironment {
    // The document is constructed with the clock and the order, so both are declared before it.
    // The order is loaded before records are generated, and the worker exists before the panel,
    // which takes a reference to it.
    ListEnvironment() : clock({2026, 12, 15, 10, 20, 30, 0, 0}), doc(clock, order) {
        order.load(LUMIDEX_DATA "/znaky.dat");
        generateCatalogue(doc, kRecords);
        reopen(doc);
        worker = std::make_unique<THledani>(doc, platform);
        panel = std::make_unique<CatalogueListPanel>(doc, setup, platform, order, *worker);
        panel->resize(1000, 800);
        panel->list().showTab(0);
    }
    // The panel refers to the worker and the document, so it goes first. Reverse declaration order
    // gives the same result now; this line keeps it so if the members are moved.
    ~ListEnvironment() { panel.reset(); }

    CharacterOrder order;
    FixedClock clock;
    CatalogueDocument doc;
    TNSetup setup;
    FakePlatform platform;
    std::unique_ptr<THledani> worker;
    std::unique_ptr<CatalogueListPanel> panel;
};

// Called before each timed loop, so building the catalogue is not measured.
ListEnvironment& environment() {
    static ListEnvironment env;
    return env;
}

// Clears the flag on every column first, so that exactly one is left set. The name must be one the
// set has, as its index is used unchecked.
void sortBy(TNSloupce& set, std::string_view name) {
    for (TNSloupec& column : set.columns()) column.sortedBy = false;
    set[set.indexOf(name)].sortedBy = true;
}

// A header click's work without the widgets: the tab's rows built again and sorted by a text.
void BM_RebuildAndSortByText(benchmark::State& state) {
    ListEnvironment& env = environment();
    CatalogueTabs& tabs = env.panel->tabs();
    sortBy(tabs.preset(), "slInterpret");
    for (auto _ : state) {
        tabs.markForResort();
        if (!tabs.rebuild()) state.SkipWithError("the tab was not built");
        benchmark::DoNotOptimize(tabs.view().rows.data());
    }
    state.counters["rows"] = tabs.view().count();
}

// The same through the list: rebuilt, sorted and shown with the selection restored.
void BM_ShowTabSortedByText(benchmark::State& state) {
    ListEnvironment& env = environment();
    CatalogueListView& list = env.panel->list();
    sortBy(list.tabs().preset(), "slNazev");
    for (auto _ : state) {
        list.tabs().markForResort();
        list.showTab(0);
    }
}

// Measures a search from the request to the finish callback, including the handover between
// threads. The flag is cleared before the request, as clearing it afterwards could lose a finish
// and leave the loop waiting forever.
void BM_SearchAllFields(benchmark::State& state) {
    ListEnvironment& env = environment();
    bool finished = false;
    env.worker->setCallbacks({[](int32_t, int32_t) {}, [&finished] { finished = true; }});
    for (auto _ : state) {
        finished = false;
        env.worker->request(cz("ztracený"), 0);
        while (!finished) {
            env.platform.runPosted();
            std::this_thread::yield();
        }
    }
    // The finish callback holds a reference to the local flag, so it must be removed before this
    // function returns.
    env.worker->setCallbacks({});
}

// One screen of rows painted by the list's delegate, as scrolling repaints them.
void BM_PaintPage(benchmark::State& state) {
    ListEnvironment& env = environment();
    CatalogueListView& list = env.panel->list();
    list.showTab(0);
    const int rowHeight = list.listDelegate().rowHeight();
    QImage page(list.header()->length(), rowHeight * kPageRows, QImage::Format_RGB32);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    int first = 0;
    for (auto _ : state) {
        QPainter painter(&page);
        for (int r = 0; r < kPageRows; ++r) {
            // Wraps at the end of the list, which must not be empty. With 100 000 rows, the page
            // starting at 99 990 paints ten rows there and then rows 0 to 19.
            const int row = (first + r) % list.model()->rowCount();
            // One row in each page is painted as selected, so that drawing is timed too.
            option.state = QStyle::State_Enabled | (r == 3 ? QStyle::State_Selected : QStyle::State_None);
            for (int s = 0; s < list.model()->columnCount(); ++s) {
                option.rect =
                    QRect(list.header()->sectionPosition(s), r * rowHeight, list.header()->sectionSize(s), rowHeight);
                list.listDelegate().paint(&painter, option, list.model()->index(row, s));
            }
        }
        first += kPageRows;  // a new page each time, as when scrolling
    }
}

// Real time matters for the search: its work is on another thread, which the main thread's CPU
// time would leave out.
void settings(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); }

BENCHMARK(BM_RebuildAndSortByText)->Apply(settings);
BENCHMARK(BM_ShowTabSortedByText)->Apply(settings);
BENCHMARK(BM_SearchAllFields)->Apply(settings);
BENCHMARK(BM_PaintPage)->Apply(settings);

}  // namespace
