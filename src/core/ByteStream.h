#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

// Sources of bytes for the field reader. Each knows how many bytes remain,
// so a reader can refuse a count or length that the rest of the file cannot hold.
class InputStream {
public:
    virtual ~InputStream() = default;
    // Copies up to n bytes; returns how many were copied.
    virtual size_t read(uint8_t* dst, size_t n) = 0;
    virtual uint64_t remaining() const = 0;
};

class MemoryInput final : public InputStream {
public:
    explicit MemoryInput(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    size_t read(uint8_t* dst, size_t n) override;
    uint64_t remaining() const override { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// A file read through a buffer of its own: the readers take a few bytes per field, and
// a C library call for each would cost more than the parsing.
class FileInput final : public InputStream {
public:
    FileInput() = default;
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;
    ~FileInput() override { close(); }

    bool open(const std::filesystem::path& path);
    bool isOpen() const { return file_ != nullptr; }
    void close();
    size_t read(uint8_t* dst, size_t n) override;
    uint64_t remaining() const override { return size_ - pos_; }

private:
    static constexpr size_t kBufferSize = 1 << 16;
    bool refill();

    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;
    uint64_t pos_ = 0;
    std::vector<uint8_t> buffer_;
    size_t bufferPos_ = 0;
    size_t bufferEnd_ = 0;
};

// Sinks of bytes for the field writer. A write that cannot take every byte fails.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual bool write(const uint8_t* src, size_t n) = 0;
};

class MemoryOutput final : public OutputStream {
public:
    bool write(const uint8_t* src, size_t n) override;
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Opens a file by a path in the native encoding without touching the current directory.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);
