/*
 * Replaces the program's operator new and delete so that the largest request can be recorded while
 * a probe lives. Every replaced new goes through allocate, which notes the size and takes the
 * memory from malloc; the deletes therefore use free. The two atomics are shared by the whole
 * program, so probes must not overlap: the first one destroyed would stop recording for the other.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> probing{false};
std::atomic<size_t> largestRequest{0};

void* allocate(size_t size) {
    if (probing.load(std::memory_order_relaxed)) {
        size_t seen = largestRequest.load(std::memory_order_relaxed);
        // Raises the maximum without a lock. When another thread got in first, the failed exchange
        // reloads seen and the size is compared again.
        while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

AllocationProbe::AllocationProbe() {
    // Reset before recording starts; the other way round, a request made in between would be lost.
    largestRequest = 0;
    probing = true;
}

AllocationProbe::~AllocationProbe() { probing = false; }

size_t AllocationProbe::largest() const { return largestRequest.load(); }

void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        // The function is noexcept, so the exception has to end here and become a null pointer.
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
