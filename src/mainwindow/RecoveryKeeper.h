#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "mainwindow/ProgramObjects.h"
#include "mainwindow/RecoveryCopies.h"

// Keeps the recovery copies of the account's catalogue and contacts up to date. What is
// unsaved is taken on the calling (UI) thread as the file's bytes; a worker of its own writes
// them, so the window does not wait for the disk.
class RecoveryKeeper {
public:
    explicit RecoveryKeeper(ProgramObjects& objects, FileOps& ops = systemFileOps());
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;
    // Whatever was handed to the worker is written first.
    ~RecoveryKeeper();

    // The account's "IntervalObnovy"; 0 when copies are off.
    int32_t intervalSeconds() const;

    // On every tick: what changed since the last copy is copied; the copy of what was saved
    // since goes.
    void keep();
    // The program is being stopped: the unsaved changes go to their copies before this returns.
    void keepNow();
    // A clean end or a change of user: the copies this run is responsible for go.
    void discard();
    // A copy restored at start-up is this run's now: it is replaced and removed as its own.
    void adopt(recovery::Kind kind);
    // Waits until the worker has done everything handed to it.
    void finish();

private:
    struct Job {
        std::filesystem::path folder;
        recovery::Kind kind;
        std::optional<recovery::Snapshot> snapshot;  // none: remove the copy
    };
    // The worker's own: what it last wrote, and the buffer the next snapshot may write over.
    struct WorkerState {
        std::optional<size_t> lastWritten;  // hash of the copy on disk
        std::vector<uint8_t> spare;
    };

    std::optional<std::filesystem::path> folder() const;
    bool contactsAtStake() const;
    void post(Job job);
    void run(std::stop_token stop);
    // Whether a copy of this run (or adopted) may be on disk; the UI thread's alone.
    bool& owned(recovery::Kind kind) { return owned_[static_cast<int>(kind)]; }
    WorkerState& worker(recovery::Kind kind) { return workers_[static_cast<int>(kind)]; }

    ProgramObjects& o_;
    FileOps& ops_;
    bool owned_[2] = {false, false};
    WorkerState workers_[2];  // guarded by mutex_ while handed between the threads
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    std::jthread worker_;  // last: it must stop before the members it uses go
};
