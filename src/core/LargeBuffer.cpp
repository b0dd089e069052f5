/*
 * Takes blocks under 2 MiB from malloc and larger ones from aligned_alloc on a 2 MiB boundary;
 * std::free releases both kinds.
 */
#include "core/LargeBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr size_t kLargePage = size_t{2} << 20;
}

LargeBuffer allocateLargeBuffer(size_t bytes) {
    if (bytes < kLargePage) return LargeBuffer(static_cast<uint8_t*>(std::malloc(bytes > 0 ? bytes : 1)));
    // aligned_alloc wants a multiple of the alignment, so 3 MiB becomes 4 MiB.
    const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    auto* block = static_cast<uint8_t*>(std::aligned_alloc(kLargePage, rounded));
#if defined(__linux__)
    // Only advice: without large pages the block works the same.
    if (block) ::madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return LargeBuffer(block);
}
