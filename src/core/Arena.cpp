#include "core/Arena.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace arena {

namespace {

// A block starts with the count of its users; while an arena still allocates from it, the
// count holds kHeld more, so allocations freed meanwhile cannot bring it to zero.
struct BlockHeader {
    std::atomic<long long> users;
};
constexpr size_t kHeaderBytes = 64;
constexpr long long kHeld = 1LL << 40;
// Larger requests would leave too much of a block unused; they go to the heap.
constexpr size_t kLargest = kBlockBytes / 8;

thread_local Arena* current = nullptr;

// The blocks alive, so that deallocate() can tell arena memory from the heap's, and blocks
// given back but kept mapped for the next catalogue: a fresh block costs the kernel a cleared
// page for every 4 KiB (measured: re-opening the 200 MB catalogue 300 ms fresh, 228 ms reused).
constexpr size_t kMostKept = 128;  // 256 MiB
struct Registry {
    Registry() { kept.reserve(kMostKept); }
    std::shared_mutex mutex;
    std::unordered_set<uintptr_t> blocks;
    std::vector<char*> kept;
};
// Never destroyed: objects with static lifetime may give back arena memory at exit.
Registry& registry() {
    static Registry* const r = new Registry;
    return *r;
}

uintptr_t blockOf(const void* p) { return reinterpret_cast<uintptr_t>(p) & ~(uintptr_t{kBlockBytes} - 1); }
BlockHeader* headerOf(const void* p) { return reinterpret_cast<BlockHeader*>(blockOf(p)); }

bool owns(const void* p) {
    Registry& r = registry();
    std::shared_lock lock(r.mutex);
    return r.blocks.count(blockOf(p)) != 0;
}

// A block aligned to its size, so that any address inside finds its header.
char* mapBlock() noexcept {
#if defined(__unix__)
    void* raw = ::mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kBlockBytes - 1) & ~(uintptr_t{kBlockBytes} - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const uintptr_t tail = aligned + kBlockBytes;
    if (start + 2 * kBlockBytes > tail) ::munmap(reinterpret_cast<void*>(tail), start + 2 * kBlockBytes - tail);
#if defined(MADV_POPULATE_WRITE)
    // The block is filled at once anyway: one call maps its pages instead of a fault per page.
    ::madvise(reinterpret_cast<void*>(aligned), kBlockBytes, MADV_POPULATE_WRITE);
#endif
    // No MADV_HUGEPAGE: measured, it made the median open faster, but every few opens of a
    // large catalogue took twice as long while the kernel found whole 2 MiB pages.
    return reinterpret_cast<char*>(aligned);
#else
    return static_cast<char*>(::operator new(kBlockBytes, std::align_val_t(kBlockBytes), std::nothrow));
#endif
}

void unmapBlock(char* block) noexcept {
#if defined(__unix__)
    ::munmap(block, kBlockBytes);
#else
    ::operator delete(block, std::align_val_t(kBlockBytes));
#endif
}

char* keptBlock() noexcept {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    if (r.kept.empty()) return nullptr;
    char* block = r.kept.back();
    r.kept.pop_back();
    return block;
}

char* newBlock() noexcept {
    char* block = keptBlock();
    if (!block) block = mapBlock();
    if (!block) return nullptr;
    try {
        Registry& r = registry();
        std::unique_lock lock(r.mutex);
        r.blocks.insert(reinterpret_cast<uintptr_t>(block));
    } catch (...) {
        unmapBlock(block);
        return nullptr;
    }
#if defined(__SANITIZE_ADDRESS__)
    // Heap memory referred to only from a block is not leaked.
    __lsan_register_root_region(block, kBlockBytes);
#endif
    new (block) BlockHeader{kHeld};
    return block;
}

void dropUsers(BlockHeader* header, long long users) noexcept {
    if (header->users.fetch_sub(users, std::memory_order_acq_rel) != users) return;
    char* block = reinterpret_cast<char*>(header);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_unregister_root_region(block, kBlockBytes);
#endif
    header->~BlockHeader();
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    r.blocks.erase(reinterpret_cast<uintptr_t>(block));
    if (r.kept.size() < kMostKept) {
        r.kept.push_back(block);  // within the reserved capacity
#if defined(MADV_FREE)
        // The kernel may take the pages back whenever it needs them; until then reuse is free.
        ::madvise(block, kBlockBytes, MADV_FREE);
#endif
        return;
    }
    lock.unlock();
    unmapBlock(block);
}

}  // namespace

void* Arena::allocate(size_t bytes, size_t alignment) noexcept {
    if (bytes > kLargest) return nullptr;
    auto aligned = [&] {
        const auto at = reinterpret_cast<uintptr_t>(next_);
        return reinterpret_cast<char*>((at + alignment - 1) & ~(uintptr_t{alignment} - 1));
    };
    char* start = block_ ? aligned() : nullptr;
    if (!start || static_cast<size_t>(end_ - start) < bytes) {
        letGo();
        block_ = newBlock();
        if (!block_) return nullptr;
        next_ = block_ + kHeaderBytes;
        end_ = block_ + kBlockBytes;
        start = aligned();
    }
    next_ = start + bytes;
    ++given_;
    return start;
}

void Arena::letGo() noexcept {
    if (!block_) return;
    dropUsers(reinterpret_cast<BlockHeader*>(block_), kHeld - given_);
    block_ = next_ = end_ = nullptr;
    given_ = 0;
}

Scope::Scope(Arena& arena) noexcept : previous_(current) { current = &arena; }
Scope::~Scope() { current = previous_; }

void* allocateInScope(size_t bytes, size_t alignment) noexcept {
    return current ? current->allocate(bytes, alignment) : nullptr;
}

void release(const void* p) noexcept { dropUsers(headerOf(p), 1); }

size_t blocksAlive() noexcept {
    Registry& r = registry();
    std::shared_lock lock(r.mutex);
    return r.blocks.size();
}

void* allocate(size_t bytes, size_t alignment) noexcept {
    if (void* p = allocateInScope(bytes, alignment)) return p;
    return alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? ::operator new(bytes, std::nothrow) : nullptr;
}

void deallocate(void* p) noexcept {
    if (!p) return;
    if (owns(p))
        release(p);
    else
        ::operator delete(p);
}

}  // namespace arena
