/*
 * Runs the text search over the catalogue on a background thread. A request sets state_ to
 * Requested, the loop claims it by exchanging it for Running, and search() marks the records under
 * the records lock, half of them on a second thread. Progress and the finish go through post() to
 * the user-interface thread. An exception ends the loop and sets failed_; no request is served
 * again until restart().
 */
#include "mainwindow/SearchWorker.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "core/FoldedSearch.h"

namespace {
constexpr std::chrono::milliseconds kNap{100};
}

// thread_ is the last member declared, so the loop starts when the state, the locks and alive_
// already exist.
THledani::THledani(CatalogueDocument& document, Platform& platform)
    : list_(document.list),
      platform_(platform),
      records_(document.recordsLock),
      alive_(std::make_shared<THledani*>(this)),
      thread_([this](std::stop_token stop) { loop(std::move(stop)); }) {}

THledani::~THledani() {
    stop();
    // Dropped only after the join, because the worker reads alive_ in post(); tasks still queued
    // then find it expired.
    alive_.reset();
}

void THledani::request(const TNString& text, int32_t field) {
    {
        const std::lock_guard lock(requestMutex_);
        text_ = text;
        field_ = field;
        list_.searchDone = false;
        // Replaces Running as well, so the exchange that ends a running search fails and the new
        // request survives. Being set under the lock, it cannot slip in between the worker's test
        // and its wait.
        state_ = Requested;
    }
    wake_.notify_all();
}

void THledani::restart() {
    int running = Running;
    state_.compare_exchange_strong(running, Idle);  // the search the failure broke off
    failed_ = false;
    thread_ = std::jthread([this](std::stop_token stop) { loop(std::move(stop)); });
}

void THledani::stop() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void THledani::loop(std::stop_token stop) {
    try {
        while (!stop.stop_requested()) {
            {
                std::unique_lock lock(requestMutex_);
                wake_.wait_for(lock, stop, kNap, [this] { return state_.load() == Requested; });
            }
            int requested = Requested;
            if (state_.compare_exchange_strong(requested, Running)) search(stop);
        }
    } catch (...) {
        failed_ = true;
    }
}

void THledani::search(const std::stop_token& stop) {
    TNString text;
    int32_t field = 0;
    {
        const std::lock_guard lock(requestMutex_);
        text = text_;
        field = field_;
    }
    {
        // Held until both halves are done; the second thread relies on this lock and takes none
        // itself.
        const auto hold = holdRecords();
        const int32_t count = list_.count();
        post([this, count] { progress(0, count); });
        const FoldedSearch search(text.view());
        // The search waits on memory more than on the processor: the second half of the
        // records goes to another thread, the first half reports the progress.
        const int32_t half = count / 2;
        std::exception_ptr secondFailed;
        // An exception leaving a thread function would terminate the program, so it is carried
        // over and rethrown here after the join.
        std::jthread second([&] {
            try {
                markFound(half, count, search, field, stop);
            } catch (...) {
                secondFailed = std::current_exception();
            }
        });
        // With 1000 records half is 500 and the step 5, so the bar gets 10, 20 and so on to 990;
        // each position counts both halves.
        const int32_t step = std::max(1, half / kProgressSteps);
        for (int32_t i = 0; i < half && !stop.stop_requested(); i += step) {
            markFound(i, std::min(half, i + step), search, field, stop);
            if (i > 0) post([this, done = 2 * i, count] { progress(done, count); });
        }
        second.join();
        if (secondFailed) std::rethrow_exception(secondFailed);
        if (stop.stop_requested()) return;
        post([this, count] { progress(count, count); });
    }
    // A request made meanwhile stays and is run next.
    int running = Running;
    state_.compare_exchange_strong(running, Idle);
    post([this] {
        list_.searchDone = true;
        list_.currentView = TNMediaList::TabHledani;
        list_.views[TNMediaList::TabHledani].needsRebuild = true;
        if (callbacks_.finished) callbacks_.finished();
    });
}

void THledani::markFound(int32_t begin, int32_t end, const FoldedSearch& search, int32_t field,
                         const std::stop_token& stop) {
    for (int32_t i = begin; i < end && !stop.stop_requested(); ++i) {
        list_.setFound(i, list_.view(i).containsText(search, field));
    }
}

void THledani::progress(int32_t position, int32_t maximum) const {
    if (callbacks_.progress) callbacks_.progress(position, maximum);
}

void THledani::post(std::function<void()> task) {
    platform_.runOnUiThread([alive = std::weak_ptr<THledani*>(alive_), task = std::move(task)] {
        if (alive.lock()) task();
    });
}
