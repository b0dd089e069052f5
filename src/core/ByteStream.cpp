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
}

size_t FileInput::read(uint8_t* dst, size_t n) {
    if (!file_) return 0;
    const size_t count = std::fread(dst, 1, n, file_);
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
