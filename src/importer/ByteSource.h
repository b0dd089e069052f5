#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

// Told now and then how far work has come (in bytes of the file, mostly); answering false stops it.
using ImportProgress = std::function<bool(int64_t done, int64_t total)>;

// Bytes to import, read a piece at a time, so memory does not follow the size of the file.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end, -1 when reading failed.
    virtual ptrdiff_t read(char* buffer, size_t size) = 0;
    // Back to the first byte; false when that cannot be done.
    virtual bool rewind() = 0;
    // How many bytes there are, for telling progress.
    virtual uint64_t size() const = 0;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    ptrdiff_t read(char* buffer, size_t size) override;
    bool rewind() override;
    uint64_t size() const override { return bytes_.size(); }

private:
    std::string_view bytes_;
    size_t position_ = 0;
};

class FileSource : public ByteSource {
public:
    // Nothing when the file cannot be opened.
    static std::unique_ptr<FileSource> open(const std::filesystem::path& path);
    ptrdiff_t read(char* buffer, size_t size) override;
    bool rewind() override;
    uint64_t size() const override { return size_; }

private:
    FileSource(std::ifstream file, uint64_t size) : file_(std::move(file)), size_(size) {}
    std::ifstream file_;
    uint64_t size_;
};

// Another source, telling how far it has been read; answering false makes it fail.
class ProgressSource : public ByteSource {
public:
    ProgressSource(ByteSource& source, ImportProgress progress) : source_(source), progress_(std::move(progress)) {}
    ptrdiff_t read(char* buffer, size_t size) override;
    bool rewind() override;
    uint64_t size() const override { return source_.size(); }

private:
    ByteSource& source_;
    ImportProgress progress_;
    uint64_t done_ = 0;
};
