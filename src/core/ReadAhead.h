#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "core/FieldIO.h"

// Reads the rest of a reader's input a chunk at a time in a thread of its own, so that working
// on one chunk and reading the next overlap. The caller takes the input as windows: the bytes it
// carries over from the window before (a piece the chunk cut), then the next chunk. The reader is
// the thread's until the object is destroyed, which stops the thread and waits for it.
class ReadAhead {
public:
    struct Window {
        std::span<const uint8_t> bytes;  // what the caller carried over, then the chunk read
        bool last = false;               // nothing of the input is left after it
    };

    // Into two buffers of its own, used in turn: memory for two chunks whatever the input's size,
    // and more only for a piece carried over that is larger than `roomBytes`.
    ReadAhead(FieldReader& r, size_t chunkBytes, size_t roomBytes);
    // Into `into`, as many bytes as it holds, each chunk after the one before; a window lasts as
    // long as `into`.
    ReadAhead(FieldReader& r, std::span<uint8_t> into, size_t chunkBytes);
    // Both throw std::bad_alloc or std::system_error when the memory or the thread cannot be had.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next window, once its chunk is read. `carried` is the end of the window before, or
    // nothing; the window before is gone after this. Nothing when reading the chunk failed (the
    // reader has failed then) or the window before was the last; throws std::bad_alloc when a
    // large piece carried over finds no memory.
    std::optional<Window> next(std::span<const uint8_t> carried);

private:
    void readChunks();
    uint8_t* chunkAt(uint64_t chunk) const;
    // The window's start: `carried` put right before the chunk that will follow it.
    const uint8_t* placeBefore(uint64_t chunk, std::span<const uint8_t> carried);

    FieldReader& r_;
    const size_t chunkBytes_;
    const size_t roomBytes_;
    const bool ownBuffers_;
    const std::span<uint8_t> into_;
    std::array<std::unique_ptr<uint8_t[]>, 2> buffers_;  // room, then a chunk; filled by the thread
    std::vector<uint8_t> spill_;  // a carried piece larger than the room, then the chunk after it
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::span<uint8_t>, 2> latest_;  // the two latest chunks read, chunk i at i % 2
    uint64_t read_ = 0;                         // chunks read
    uint64_t handedOut_ = 0;                    // windows given; all but the latest are done with
    bool failed_ = false;                       // reading the latest chunk failed
    bool finished_ = false;                     // no chunk will be read any more
    bool stop_ = false;
    std::thread thread_;
};
