/*
 * Reads a whole file into a string, asking its size first so that one over the limit is refused
 * before memory is taken for it; an empty file reads as Ok.
 */
#include "importer/SourceFile.h"

#include <fstream>
#include <new>
#include <system_error>

SourceRead readSourceFile(const std::filesystem::path& path, std::string& bytes, uintmax_t limit) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return SourceRead::Unreadable;
    if (size > limit) return SourceRead::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return SourceRead::Unreadable;
    try {
        // The string gets its full size here, so after a short read it still has that length.
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return SourceRead::TooLarge;
    }
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank while read is as unreadable as one that cannot be opened.
    return in.gcount() == static_cast<std::streamsize>(size) ? SourceRead::Ok : SourceRead::Unreadable;
}
