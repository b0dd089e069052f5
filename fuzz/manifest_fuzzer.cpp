// Feeds arbitrary bytes to the update manifest reader; what it accepts must be safe to write.
#include <cstddef>
#include <cstdint>

#include "online/UpdateManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto manifest = UpdateManifest::read({reinterpret_cast<const char*>(data), size});
    if (!manifest) return 0;
    // Every accepted path is one the path check leaves as it is: inside the program's folder.
    for (const UpdateFile& file : manifest->files)
        if (updateTargetPath("?", file.path) != file.path || file.size > UpdateManifest::kMaxFileSize) __builtin_trap();
    return 0;
}
