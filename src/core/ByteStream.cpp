#include "core/ByteStream.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

size_t MemoryInput::read(uint8_t* dst, size_t n) {
    const size_t count = std::min(n, bytes_.size() - pos_);
    if (count) std::memcpy(dst, bytes_.data() + pos_, count);
    pos_ += count;
    return count;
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
    try {
        buffer_.resize(kBufferSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    file_ = openFile(path, "rb");
    if (!file_) return false;
    size_ = size;
    pos_ = 0;
    return true;
}

void FileInput::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = pos_ = 0;
    bufferPos_ = bufferEnd_ = 0;
}

bool FileInput::refill() {
    bufferPos_ = 0;
    bufferEnd_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return bufferEnd_ > 0;
}

size_t FileInput::read(uint8_t* dst, size_t n) {
    if (!file_) return 0;
    size_t count = 0;
    while (count < n) {
        if (bufferPos_ == bufferEnd_) {
            // A large read skips the buffer rather than copying twice.
            if (n - count >= buffer_.size()) {
                count += std::fread(dst + count, 1, n - count, file_);
                break;
            }
            if (!refill()) break;
        }
        const size_t part = std::min(n - count, bufferEnd_ - bufferPos_);
        std::memcpy(dst + count, buffer_.data() + bufferPos_, part);
        bufferPos_ += part;
        count += part;
    }
    pos_ += count;
    // The file may have shrunk since it was opened; never report bytes that are not there.
    if (count < n) size_ = pos_;
    return count;
}

bool MemoryOutput::write(const uint8_t* src, size_t n) {
    try {
        bytes_.insert(bytes_.end(), src, src + n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
