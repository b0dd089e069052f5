#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

struct LargeBufferRelease {
    void operator()(uint8_t* p) const noexcept { std::free(p); }
};

// A block for many megabytes read from a file at once.
using LargeBuffer = std::unique_ptr<uint8_t[], LargeBufferRelease>;

// Its bytes are not cleared. Where the system offers large pages, the block asks for them, so
// that filling tens of megabytes of fresh memory takes a few page faults instead of thousands.
// Null when memory runs out.
LargeBuffer allocateLargeBuffer(size_t bytes);
