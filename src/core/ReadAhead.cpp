/*
 * A reader thread fills chunks while the caller works on the window before. The two sides share
 * the counters and latest_ under mutex_ and wake each other through changed_: the thread raises
 * read_, next() raises handedOut_, and the gap between them keeps the thread from overwriting
 * bytes still in use. The chunk bytes themselves are read and used outside the lock.
 */
#include "core/ReadAhead.h"

#include <algorithm>
#include <cstring>

ReadAhead::ReadAhead(FieldReader& r, size_t chunkBytes, size_t roomBytes)
    : r_(r), chunkBytes_(chunkBytes), roomBytes_(roomBytes), ownBuffers_(true) {
    for (std::unique_ptr<uint8_t[]>& buffer : buffers_)
        buffer = std::make_unique_for_overwrite<uint8_t[]>(roomBytes + chunkBytes);
    // Started last, when the buffers it writes to exist.
    thread_ = std::thread([this] { readChunks(); });
}

ReadAhead::ReadAhead(FieldReader& r, std::span<uint8_t> into, size_t chunkBytes)
    : r_(r), chunkBytes_(chunkBytes), roomBytes_(0), ownBuffers_(false), into_(into) {
    thread_ = std::thread([this] { readChunks(); });
}

ReadAhead::~ReadAhead() {
    {
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep. A read already under way is finished first.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

uint8_t* ReadAhead::chunkAt(uint64_t chunk) const {
    if (!ownBuffers_) return into_.data() + chunk * chunkBytes_;
    return buffers_[chunk % buffers_.size()].get() + roomBytes_;
}

void ReadAhead::readChunks() {
    for (uint64_t i = 0;; ++i) {
        {
            // Chunk i takes the place of chunk i - 2, which the caller is done with once it has
            // asked for the window after chunk i - 1.
            std::unique_lock lock(mutex_);
            // Chunks 0 and 1 are read at once. Chunk 2 reuses the buffer of chunk 0 and waits
            // until handedOut_ is 2, which next() sets when asked for window 1, after it has moved
            // the carried piece out of chunk 0.
            changed_.wait(lock, [&] { return stop_ || i < latest_.size() || i <= handedOut_; });
            if (stop_) return;
        }
        const uint64_t left = ownBuffers_ ? r_.remaining() : into_.size() - i * chunkBytes_;
        const auto size = static_cast<size_t>(std::min<uint64_t>(chunkBytes_, left));
        uint8_t* at = chunkAt(i);
        const bool ok = r_.raw(at, size);
        // True also when the input ends exactly at a chunk's end, so no empty chunk follows: 8
        // bytes in chunks of 4 make two windows, the second marked last.
        const bool last = size == left;
        {
            const std::lock_guard lock(mutex_);
            latest_[i % latest_.size()] = std::span<uint8_t>(at, size);
            read_ = i + 1;
            failed_ = !ok;
            finished_ = !ok || last;
        }
        changed_.notify_all();
        if (!ok || last) return;
    }
}

// Returns null when the piece is too large for the room; it then waits in spill_ for next() to
// append the chunk.
const uint8_t* ReadAhead::placeBefore(uint64_t chunk, std::span<const uint8_t> carried) {
    uint8_t* at = chunkAt(chunk);
    // In `into` the piece lies right before the chunk already; in a buffer's room the thread
    // never writes.
    if (!ownBuffers_ || carried.empty()) return at - carried.size();
    if (carried.size() <= roomBytes_) {
        std::memcpy(at - carried.size(), carried.data(), carried.size());
        spill_.clear();
        return at - carried.size();
    }
    // The piece may already lie in spill_, from a window built there. Cutting off what precedes it
    // avoids assigning a vector from its own storage, and relies on the piece reaching to the end
    // of that window.
    if (!spill_.empty() && carried.data() >= spill_.data() && carried.data() < spill_.data() + spill_.size())
        spill_.erase(spill_.begin(), spill_.begin() + (carried.data() - spill_.data()));
    else
        spill_.assign(carried.begin(), carried.end());
    return nullptr;
}

std::optional<ReadAhead::Window> ReadAhead::next(std::span<const uint8_t> carried) {
    uint64_t wanted = 0;
    {
        const std::lock_guard lock(mutex_);
        wanted = handedOut_;
    }
    // The carried piece lies in the chunk before, which the thread leaves alone until this
    // window is handed out.
    const uint8_t* start = placeBefore(wanted, carried);
    std::span<uint8_t> chunk;
    bool last = false;
    {
        std::unique_lock lock(mutex_);
        handedOut_ = wanted + 1;
        changed_.notify_all();
        changed_.wait(lock, [&] { return read_ > wanted || finished_; });
        // failed_ concerns the latest chunk read, which may be one ahead of the wanted one. With
        // read_ at wanted + 2 the wanted chunk is good, and the failure shows on the next call.
        if (read_ <= wanted || (failed_ && read_ == wanted + 1)) return std::nullopt;
        // Still the wanted chunk: the thread cannot pass wanted + 1 before the next call, so this
        // slot is not reused.
        chunk = latest_[wanted % latest_.size()];
        last = finished_ && read_ == wanted + 1;
    }
    if (start) return Window{std::span<const uint8_t>(start, carried.size() + chunk.size()), last};
    spill_.insert(spill_.end(), chunk.begin(), chunk.end());
    return Window{spill_, last};
}
