// Feeds arbitrary bytes to the settings file reader.
#include <cstddef>
#include <cstdint>

#include "core/TNSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNSetup setup;
    MemoryInput in({data, size});
    setup.readFrom(in);
    return 0;
}
