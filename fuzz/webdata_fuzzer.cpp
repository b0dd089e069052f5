// Feeds arbitrary bytes to the server answer parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/TNWebData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TNWebData items;
    items.parse({reinterpret_cast<const char*>(data), size});
    // Every item takes at least "[:" and ":]".
    if (static_cast<size_t>(items.count()) * 4 > size) __builtin_trap();
    return 0;
}
