/*
 * Moves bytes between callers and files or memory through a window of bytes that the stream base
 * classes lend. Reading drains the held window first and then calls readOn(), which for a file
 * either fills the caller's memory directly or refills the buffer and lends it again. Writing goes
 * the other way: put() and room() fill lent room, and write() grows the vector and lends what is
 * left over.
 */
#include "core/ByteStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

size_t InputStream::read(uint8_t* dst, size_t n) {
    const size_t count = std::min(n, held());
    if (count) std::memcpy(dst, take(count), count);
    return count == n ? count : count + readOn(dst + count, n - count);
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool FileInput::open(const std::filesystem::path& path) {
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    // The buffer is allocated before the file is opened, so running out of memory leaves no handle
    // to close.
    try {
        buffer_.resize(kBufferSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    file_ = openFile(path, "rb");
    if (!file_) return false;
    size_ = size;
    return true;
}

void FileInput::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = fetched_ = 0;
    lend(nullptr, nullptr);
}

size_t FileInput::fetch(uint8_t* dst, size_t n) {
    if (!file_) return 0;
    const auto wanted = static_cast<size_t>(std::min<uint64_t>(n, size_ - fetched_));
    const size_t got = wanted ? std::fread(dst, 1, wanted, file_) : 0;
    fetched_ += got;
    // The file may have shrunk since it was opened; never report bytes that are not there.
    if (got < wanted) size_ = fetched_;
    return got;
}

size_t FileInput::readOn(uint8_t* dst, size_t n) {
    // A large read skips the buffer rather than copying twice.
    if (n >= buffer_.size()) return fetch(dst, n);
    size_t count = 0;
    while (count < n) {
        const size_t got = fetch(buffer_.data(), buffer_.size());
        if (got == 0) break;
        lend(buffer_.data(), buffer_.data() + got);
        const size_t part = std::min(n - count, got);
        std::memcpy(dst + count, take(part), part);
        count += part;
    }
    return count;
}

// With no room lent, as after bytes(), the whole vector counts as written.
size_t MemoryOutput::used() const {
    return lentNext() ? static_cast<size_t>(lentNext() - bytes_.data()) : bytes_.size();
}

bool MemoryOutput::write(const uint8_t* src, size_t n) {
    // Worked out before resize(), which may move the storage and leave the lent pointers dangling.
    const size_t at = used();
    try {
        // At least doubles: 10 bytes into an empty stream make 4096 and lend the other 4086.
        bytes_.resize(std::max(at + n, std::max<size_t>(2 * bytes_.size(), 4096)));
    } catch (const std::bad_alloc&) {
        bytes_.resize(at);
        lend(nullptr, nullptr);
        return false;
    }
    if (n) std::memcpy(bytes_.data() + at, src, n);
    lend(bytes_.data() + at + n, bytes_.data() + bytes_.size());
    return true;
}

const std::vector<uint8_t>& MemoryOutput::bytes() {
    bytes_.resize(used());
    lend(nullptr, nullptr);
    return bytes_;
}
