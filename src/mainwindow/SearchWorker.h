#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "catalogue/TNMediaList.h"
#include "core/FoldedSearch.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"
#include "document/CatalogueDocument.h"

// The search worker: finds the requested text in every record and sets each record's
// Nalezeno. It wakes every 100 ms (at once on a request) until stopped.
//
// Threads: request(), setCallbacks(), holdRecords(), stop() and the destructor belong to the
// user-interface thread; the callbacks run there too (through Platform::runOnUiThread). While a search runs
// the worker holds the records: it reads the record array and the searched texts and writes
// only the found flags. Whoever adds, removes, purges or reorders records, writes a record
// back, or reads the found flags (building the search tab) first takes holdRecords() and keeps
// the lock for the change; a search waits for it and a change waits for a running search.
class THledani {
public:
    enum RequestState : int { Idle = 0, Requested = 1, Running = 2 };

    struct Callbacks {
        // The progress bar: position 0 shows it with the range 0..maximum; called at most
        // about kProgressSteps times a search.
        std::function<void(int32_t position, int32_t maximum)> progress;
        // The search has finished: the bar is to be hidden and the search tab (already made
        // current, marked for rebuilding, searchDone set) shown with the list focused.
        std::function<void()> finished;
    };
    static constexpr int32_t kProgressSteps = 100;

    THledani(CatalogueDocument& document, Platform& platform);
    ~THledani();  // stops and joins
    THledani(const THledani&) = delete;
    THledani& operator=(const THledani&) = delete;

    // The window that shows the search; empty callbacks show nothing.
    void setCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

    // Hands a search to the worker: clears searchDone and sets the request state to 1.
    // The field is the index of the search-field box (0 all fields, 1-7 one field).
    void request(const TNString& text, int32_t field);
    int requestState() const { return state_.load(); }

    // See the class comment.
    [[nodiscard]] std::unique_lock<std::mutex> holdRecords() { return std::unique_lock(records_); }

    // True once an exception ended the worker; restart() gives a new one.
    bool failed() const { return failed_.load(); }
    void restart();
    // Ends the worker (the window closes); a running search stops between records.
    void stop();

private:
    void loop(std::stop_token stop);
    void search(const std::stop_token& stop);
    // Sets the found flags of the records begin..end-1; records of other ranges may be done
    // by another thread at the same time, as each writes only its own records.
    void markFound(int32_t begin, int32_t end, const FoldedSearch& search, int32_t field, const std::stop_token& stop);
    void post(std::function<void()> task);
    void progress(int32_t position, int32_t maximum) const;

    TNMediaList& list_;
    Platform& platform_;
    Callbacks callbacks_;
    std::atomic<int> state_{Idle};
    std::atomic<bool> failed_{false};
    std::mutex& records_;      // the document's, so that pages changing records can take it too
    std::mutex requestMutex_;  // text and field
    std::condition_variable_any wake_;
    TNString text_;
    int32_t field_ = 0;
    // Posted tasks check it on the user-interface thread, so none runs after destruction.
    std::shared_ptr<THledani*> alive_;
    std::jthread thread_;
};
