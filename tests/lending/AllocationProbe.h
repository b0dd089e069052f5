#pragma once

#include <cstddef>

// Records the largest single allocation made through operator new while it lives, so a
// test can show that a hostile count was refused before anything large was allocated.
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    size_t largest() const;
};
