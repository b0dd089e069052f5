/*
 * Gives the importer bytes piece by piece from memory or from a file, and can wrap either to
 * report progress. The reader calls read until it gets 0 for the end or -1 for failure, and rewind
 * starts a second pass. MemorySource and ProgressSource refer to bytes or a source they do not
 * own, which must outlive them.
 */
#include "importer/ByteSource.h"

#include <algorithm>
#include <cstring>
#include <system_error>

ptrdiff_t MemorySource::read(char* buffer, size_t size) {
    // position_ never passes the size, so the subtraction cannot wrap round; at the end it gives
    // 0.
    const size_t count = std::min(size, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return static_cast<ptrdiff_t>(count);
}

bool MemorySource::rewind() {
    position_ = 0;
    return true;
}

std::unique_ptr<FileSource> FileSource::open(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    return std::unique_ptr<FileSource>(new FileSource(std::move(file), size));
}

ptrdiff_t FileSource::read(char* buffer, size_t size) {
    file_.read(buffer, static_cast<std::streamsize>(size));
    // A short last piece sets the stream's eof and fail bits but not bad, so it counts as data: 10
    // bytes read by 4 give 4, 4, 2 and then 0.
    if (file_.bad()) return -1;
    return static_cast<ptrdiff_t>(file_.gcount());
}

bool FileSource::rewind() {
    // Reading to the end leaves the fail bit set, and seekg does nothing on a failed stream, so
    // the flags are cleared first.
    file_.clear();
    file_.seekg(0);
    return static_cast<bool>(file_);
}

ptrdiff_t ProgressSource::read(char* buffer, size_t size) {
    // Asked before the read, so it tells the bytes of earlier reads, 0 at first. A stop looks to
    // the reader just like a failed read.
    if (progress_ && !progress_(static_cast<int64_t>(done_), static_cast<int64_t>(source_.size()))) return -1;
    const ptrdiff_t got = source_.read(buffer, size);
    if (got > 0) done_ += static_cast<uint64_t>(got);
    return got;
}

bool ProgressSource::rewind() {
    done_ = 0;
    return source_.rewind();
}
