/*
 * Existence and size both come from opening the file through FileInput, so a file that cannot be
 * opened has size 0. copyFile moves the source in 64 KiB blocks into a SafeFile, whose commit puts
 * the copy in place.
 */
#include "core/FileHelpers.h"

#include <array>

#include "core/ByteStream.h"
#include "core/SafeFile.h"

bool fileExists(const std::filesystem::path& path, uint64_t* size) {
    FileInput in;
    if (!in.open(path)) return false;
    if (size) *size = in.remaining();
    return true;
}

uint64_t fileSize(const std::filesystem::path& path) {
    uint64_t size = 0;
    return fileExists(path, &size) ? size : 0;
}

bool copyFile(const std::filesystem::path& source, const std::filesystem::path& target, FileOps& ops) {
    FileInput in;
    if (!in.open(source)) return false;
    const uint64_t expected = in.remaining();
    SafeFile out(target, ops);
    if (!out.open()) return false;
    // As large as SafeFile's own buffer, so a full block goes straight to the file without being
    // copied there first.
    std::array<uint8_t, 1 << 16> buffer;
    uint64_t copied = 0;
    while (in.remaining() > 0) {
        const size_t n = in.read(buffer.data(), buffer.size());
        if (n == 0 || !out.write(buffer.data(), n)) break;
        copied += n;
    }
    // A read error ends the loop early; a copy short of the source is no copy.
    return copied == expected && out.commit();
}
