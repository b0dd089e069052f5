/*
 * Checks the background search: a worker thread takes a request, flags the matching records and
 * reports back through tasks posted to the user-interface thread. The test thread plays that
 * second role by calling runPosted, so progress and completion arrive just when a test lets them.
 * Worker and test share the record list, and holdRecords gives one side exclusive use of it.
 * Several tests use that hold, or a blocked dispatcher, to stop the worker at a known point
 * instead of relying on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CatalogueFixture.h"
#include "core/FoldedSearch.h"
#include "mainwindow/SearchWorker.h"

namespace {

using namespace std::chrono_literals;

// The callbacks write plain members without a lock. That works because they run inside runPosted,
// on the same thread that reads the members.
struct Search : CatalogueFixture, ::testing::Test {
    // Runs posted work as the user-interface thread would, until the search has finished.
    // The limit only keeps a broken worker from hanging the test run.
    bool waitUntilFinished() {
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!finished && std::chrono::steady_clock::now() < limit) {
            platform.runPosted();
            std::this_thread::sleep_for(1ms);
        }
        return finished;
    }

    // The lambdas capture the fixture, which outlives a worker declared inside a test body.
    THledani::Callbacks callbacks() {
        return {[this](int32_t position, int32_t maximum) {
                    ++progressCalls;
                    lastPosition = position;
                    lastMaximum = maximum;
                },
                [this] { finished = true; }};
    }

    int progressCalls = 0;
    int32_t lastPosition = -1, lastMaximum = -1;
    bool finished = false;
};

// Compares the flags left by the worker with a direct containsText call on each of the 3000
// records, so a skipped or wrongly flagged record is found by its index.
TEST_F(Search, FlagsEveryRecordAndEndsOnTheSearchTab) {
    addRandom(3000, 7);
    // A word that surely occurs: part of a record's name, searched in capitals.
    const int32_t known = 1234;
    doc.list.record(known).Nazev = "xx Hledany Vyraz yy";
    doc.list.record(known).Smazano = true;
    // Set to true beforehand so that the check after the request proves that request() clears it
    // at once, before the search has run.
    doc.list.searchDone = true;
    THledani worker(doc, platform);
    worker.setCallbacks(callbacks());
    worker.request("HLEDANY VYRAZ", 1);
    EXPECT_FALSE(doc.list.searchDone);
    ASSERT_TRUE(waitUntilFinished());

    EXPECT_EQ(worker.requestState(), THledani::Idle);
    EXPECT_TRUE(doc.list.searchDone);
    EXPECT_EQ(doc.list.currentView, TNMediaList::TabHledani);
    EXPECT_TRUE(doc.list.views[TNMediaList::TabHledani].needsRebuild);
    EXPECT_TRUE(doc.list.found(known));  // deleted records are searched too
    for (int32_t i = 0; i < doc.list.count(); ++i)
        ASSERT_EQ(doc.list.found(i), doc.list.view(i).containsText(FoldedSearch("HLEDANY VYRAZ"), 1)) << i;

    EXPECT_EQ(lastPosition, doc.list.count());
    EXPECT_EQ(lastMaximum, doc.list.count());
    EXPECT_GE(progressCalls, 2);
    // Progress is reported in a bounded number of steps, not once per record, so a large catalogue
    // does not flood the user-interface thread.
    EXPECT_LE(progressCalls, THledani::kProgressSteps + 2);
}

TEST_F(Search, EveryFieldOfTheBox) {
    const int32_t index = add(1, "Nazev");
    TNMediaItem& m = doc.list.record(index);
    m.PuvodniNazev = "Puvodni";
    m.Interpret = "Interpret";
    m.Popis = "Popis";
    m.Poznamka = "Poznamka";
    m.Jazyk = "Jazyk";
    m.ZemePuvodu = "Zeme";
    const char* words[] = {"nazev", "puvodni", "interpret", "popis", "poznamka", "jazyk", "zeme"};
    THledani worker(doc, platform);
    worker.setCallbacks(callbacks());
    // Field 0 searches all seven texts, and fields 1 to 7 match the order of the words array. For
    // example, field 3 finds just words[2], "interpret".
    for (int32_t field = 0; field <= 7; ++field) {
        for (int32_t w = 0; w < 7; ++w) {
            // Must be reset before each request; otherwise waitUntilFinished would return at once
            // on the flag of the previous search and the test would read old results.
            finished = false;
            worker.request(words[w], field);
            ASSERT_TRUE(waitUntilFinished());
            EXPECT_EQ(doc.list.found(index), field == 0 || field == w + 1) << "field " << field << " word " << words[w];
        }
    }
}

TEST_F(Search, RecordChangeWaitsForARunningSearch) {
    addRandom(200, 3);
    // The worker announces the search while it holds the records; the test keeps it there.
    std::mutex m;
    std::condition_variable cv;
    // Declared before the worker, like the mutex and the condition, so that they still exist while
    // the worker is being destroyed.
    bool inside = false, release = false;
    // Replaces the way tasks are posted. The first call blocks until release is set, which stops
    // the worker in the middle of its search; later calls find inside already true and go straight
    // on. The task is then queued as usual, so runPosted still finds it.
    platform.dispatcher = [&](std::function<void()> task) {
        std::unique_lock lock(m);
        if (!inside) {
            inside = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        }
        const std::lock_guard postedLock(platform.postedMutex);
        platform.posted.push_back(std::move(task));
    };
    THledani worker(doc, platform);
    worker.setCallbacks(callbacks());
    worker.request("a", 0);
    {
        // Waits until the worker is really inside the search. Without this the change below could
        // get hold of the records first.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return inside; });
    }
    EXPECT_EQ(worker.requestState(), THledani::Running);

    std::atomic<bool> changed = false;
    // The change needs a thread of its own, because holdRecords blocks until the search ends and
    // the test thread has to be free to release the worker.
    std::thread change([&] {
        const auto hold = worker.holdRecords();
        doc.list.addRecord(1);
        changed = true;
    });
    // The worker is held inside the search, so the change cannot have happened.
    EXPECT_FALSE(changed);
    {
        // Set under the mutex, so the change cannot slip in between the worker's test of the
        // condition and its going to sleep, which would lose the wake-up.
        const std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    change.join();
    EXPECT_TRUE(changed);
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_EQ(doc.list.count(), 201);
}

// The reverse order: a record added while the records are held, after the request was made, must
// still be covered by the search once the hold ends.
TEST_F(Search, SearchWaitsForARecordChange) {
    addRandom(100, 5);
    THledani worker(doc, platform);
    worker.setCallbacks(callbacks());
    {
        const auto hold = worker.holdRecords();
        worker.request("zz", 0);
        // The worker takes the request but cannot touch the records while they are held.
        while (worker.requestState() != THledani::Running) std::this_thread::yield();
        const int32_t added = add(2, "zz top");
        platform.runPosted();
        EXPECT_EQ(progressCalls, 0);
        EXPECT_FALSE(doc.list.found(added));
    }
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_TRUE(doc.list.found(doc.list.count() - 1));
}

// The hold keeps the first search from finishing, so the second request surely arrives while it is
// running. The second must not be lost, and its flags must replace those of the first: in the end
// "beta" is found and "alfa" is not.
TEST_F(Search, RequestMadeDuringASearchRunsNext) {
    add(1, "alfa");
    add(1, "beta");
    THledani worker(doc, platform);
    worker.setCallbacks(callbacks());
    {
        const auto hold = worker.holdRecords();
        worker.request("alfa", 1);
        while (worker.requestState() != THledani::Running) std::this_thread::yield();
        worker.request("beta", 1);
    }
    while (worker.requestState() != THledani::Idle) std::this_thread::yield();
    // The state is awaited before this, because the first search alone could already set finished.
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_FALSE(doc.list.found(0));
    EXPECT_TRUE(doc.list.found(1));
}

// The search completes, but its tasks are still queued when the worker is destroyed. Running them
// afterwards must not call the callbacks, although the flags set in the records remain.
TEST_F(Search, NothingArrivesAfterTheWorkerIsGone) {
    add(1, "alfa");
    {
        THledani worker(doc, platform);
        worker.setCallbacks(callbacks());
        worker.request("alfa", 0);
        while (worker.requestState() != THledani::Idle) std::this_thread::yield();
    }
    platform.runPosted();
    EXPECT_FALSE(finished);
    EXPECT_EQ(progressCalls, 0);
    EXPECT_TRUE(doc.list.found(0));
}

}  // namespace
