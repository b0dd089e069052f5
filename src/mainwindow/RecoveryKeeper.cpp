/*
 * Passes unsaved state from the window's thread to a worker thread that writes or removes the
 * recovery copies. keep() serializes what is modified and posts a job for each kind; run() takes
 * the jobs one at a time and does the disk work with the mutex released. The mutex guards the
 * queue, the busy flag and the buffers passed back for reuse. finish() waits for the worker to
 * become idle, and keepNow(), discard() and the destructor rely on it.
 */
#include "mainwindow/RecoveryKeeper.h"

#include <algorithm>
#include <string_view>

#include "contacts/ContactsCommands.h"
#include "mainwindow/StartupSteps.h"

using recovery::Kind;

namespace {

// The origin is part of the hash: after a change of file name the same bytes must be written
// again, since the note has to name the new file.
size_t hashOf(const recovery::Snapshot& s) {
    const std::string_view bytes(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size());
    return std::hash<std::string_view>{}(bytes) ^ (std::hash<std::string_view>{}(s.origin.view()) << 1);
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(ProgramObjects& objects, FileOps& ops)
    : o_(objects), ops_(ops), worker_([this](std::stop_token stop) { run(stop); }) {}

RecoveryKeeper::~RecoveryKeeper() {
    finish();
    // The worker is idle by now; the stop request ends its wait with false, run() returns, and the
    // jthread joins when it is destroyed.
    worker_.request_stop();
}

int32_t RecoveryKeeper::intervalSeconds() const {
    const int32_t seconds = o_.setup.find(recovery::kIntervalSetting) < 0 ? recovery::kDefaultIntervalSeconds
                                                                          : o_.setup.getInt(recovery::kIntervalSetting);
    // A missing setting gives 120 seconds, while a stored -5 becomes 0, which means off.
    return std::max(seconds, 0);
}

std::optional<std::filesystem::path> RecoveryKeeper::folder() const {
    // Empty once the account was deleted: nothing of it is kept.
    if (o_.common.dataFolder().empty()) return std::nullopt;
    return recovery::folder(o_.common.dataFolder());
}

void RecoveryKeeper::keep() {
    const auto where = folder();
    if (!where) return;
    for (const Kind kind : recovery::kKinds) {
        const bool modified = kind == Kind::Catalogue ? o_.document.list.modified : contactsAtStake();
        if (!modified) {
            // Only a copy this run made or adopted is removed; one left by an earlier run stays.
            if (owned(kind)) post({*where, kind, std::nullopt});
            owned(kind) = false;
            continue;
        }
        std::vector<uint8_t> reused;
        {
            // The worker puts the buffer back from its own thread, hence the lock. It is released
            // before serializing, so the worker is not held up meanwhile.
            const std::lock_guard lock(mutex_);
            reused = std::move(worker(kind).spare);
        }
        std::optional<recovery::Snapshot> snapshot =
            kind == Kind::Catalogue
                ? recovery::takeCatalogue(o_.document, std::move(reused))
                : recovery::takeContacts(o_.contacts, o_.setup.getText(contactsSetting::kFile), std::move(reused));
        // Without a snapshot nothing is posted, so the copy from an earlier tick stays on disk.
        if (!snapshot) continue;
        owned(kind) = true;
        post({*where, kind, std::move(snapshot)});
    }
}

bool RecoveryKeeper::contactsAtStake() const {
    ContactsFileContext context = startup::contactsContext(o_);
    // The modified flag alone is not enough, since it may also be set for a new address book
    // nobody has touched.
    return o_.contacts.modified && !isUntouchedNewAddressBook(o_.contacts, context);
}

void RecoveryKeeper::keepNow() {
    keep();
    finish();
}

void RecoveryKeeper::discard() {
    const auto where = folder();
    for (const Kind kind : recovery::kKinds) {
        if (where && owned(kind)) post({*where, kind, std::nullopt});
        owned(kind) = false;
    }
    finish();
}

void RecoveryKeeper::adopt(Kind kind) { owned(kind) = true; }

// A waiting job of the same kind is replaced, even a write by a removal. A job the worker has
// already taken is no longer in the queue and runs to its end before this one.
void RecoveryKeeper::post(Job job) {
    {
        const std::lock_guard lock(mutex_);
        // Only the newest state of a file matters.
        std::erase_if(jobs_, [&job](const Job& waiting) { return waiting.kind == job.kind; });
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RecoveryKeeper::finish() {
    std::unique_lock lock(mutex_);
    // Both conditions are needed: the queue is already empty while the last job is still being
    // written.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryKeeper::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        WorkerState& w = worker(job.kind);
        // The disk work runs unlocked so that post() and keep() do not wait for it. lastWritten
        // needs no lock, as only this thread uses it.
        lock.unlock();
        if (!job.snapshot) {
            recovery::remove(job.folder, job.kind);
            // With the hash forgotten, the next snapshot is written even if its bytes are the same
            // as before. A failed write below clears it too, so the next tick tries again.
            w.lastWritten.reset();
        } else if (const size_t hash = hashOf(*job.snapshot); w.lastWritten != hash) {
            // Hashed here rather than on the window's thread; unchanged since the last copy,
            // nothing is written.
            w.lastWritten = recovery::write(job.folder, *job.snapshot, ops_) ? std::optional(hash) : std::nullopt;
        }
        lock.lock();
        if (job.snapshot) w.spare = std::move(job.snapshot->bytes);
        busy_ = false;
        done_.notify_all();
    }
}
