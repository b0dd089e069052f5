#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Memory for what a catalogue being read into whole records holds (a file of the old version):
// its records, texts and sub-lists come from blocks of 2 MiB taken from the system at once, so
// opening makes a few large allocations instead of millions of small ones, and they lie in the
// order they were read.
//
// A block counts the allocations living in it and is given back with the last (kept mapped
// for the next catalogue up to a limit, else to the system), so anything allocated there may
// outlive the arena and move anywhere. Memory given back inside a block is not reused: an
// arena suits data that is built once and then mostly kept.
namespace arena {

inline constexpr size_t kBlockBytes = size_t{2} << 20;

class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { letGo(); }

    // Null when the request is too large for a block or memory runs out.
    void* allocate(size_t bytes, size_t alignment) noexcept;

private:
    void letGo() noexcept;

    char* block_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    long long given_ = 0;  // allocations from the current block, counted into it on letting go
};

// While a scope lives, allocate() on its thread takes from its arena.
class Scope {
public:
    explicit Scope(Arena& arena) noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Arena* previous_;
};

// From the arena of this thread's scope; null without a scope or when it cannot serve.
void* allocateInScope(size_t bytes, size_t alignment) noexcept;
// Gives back memory that came from an arena.
void release(const void* p) noexcept;

// Blocks that hold allocations, of every arena.
size_t blocksAlive() noexcept;

// From the arena of this thread's scope, else from the heap; null when memory runs out or
// the alignment is above what the heap gives by itself.
void* allocate(size_t bytes, size_t alignment) noexcept;
// Gives back what allocate() returned, from wherever it came.
void deallocate(void* p) noexcept;

// An object made where allocate() takes memory; unique_ptr<T, Delete<T>> owns it.
template <class T>
struct Delete {
    void operator()(T* p) const noexcept {
        p->~T();
        deallocate(p);
    }
};

template <class T, class... Args>
T* make(Args&&... args) {
    void* memory = allocate(sizeof(T), alignof(T));
    if (!memory) throw std::bad_alloc();
    try {
        return new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        deallocate(memory);
        throw;
    }
}

// For standard containers: their storage comes from allocate() and goes back through deallocate().
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding converts freely

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* memory = arena::allocate(n * sizeof(T), alignof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* p, size_t) noexcept { arena::deallocate(p); }

    template <class U>
    friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
        return true;
    }
};

}  // namespace arena
