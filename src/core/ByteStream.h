#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

// Sources of bytes for the field reader. Each knows how many bytes remain,
// so a reader can refuse a count or length that the rest of the file cannot hold.
// A source lends the bytes it already holds, so the reader takes most fields straight from
// memory rather than with a call per field.
class InputStream {
public:
    virtual ~InputStream() = default;

    // Copies up to n bytes; returns how many were copied.
    size_t read(uint8_t* dst, size_t n);
    uint64_t remaining() const { return held() + notHeld(); }

    // The bytes at hand; take() consumes up to held() of them, next first.
    size_t held() const { return static_cast<size_t>(end_ - next_); }
    const uint8_t* take(size_t n) {
        const uint8_t* taken = next_;
        next_ += n;
        return taken;
    }

protected:
    // Reads on once nothing is held, lending more bytes as it goes; returns how many it copied.
    virtual size_t readOn(uint8_t* dst, size_t n) = 0;
    virtual uint64_t notHeld() const = 0;
    void lend(const uint8_t* begin, const uint8_t* end) {
        next_ = begin;
        end_ = end;
    }

private:
    const uint8_t* next_ = nullptr;
    const uint8_t* end_ = nullptr;
};

class MemoryInput final : public InputStream {
public:
    explicit MemoryInput(std::span<const uint8_t> bytes) { lend(bytes.data(), bytes.data() + bytes.size()); }

private:
    size_t readOn(uint8_t*, size_t) override { return 0; }  // every byte is held from the start
    uint64_t notHeld() const override { return 0; }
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

private:
    static constexpr size_t kBufferSize = 1 << 16;
    size_t readOn(uint8_t* dst, size_t n) override;
    uint64_t notHeld() const override { return size_ - fetched_; }
    // Reads up to n bytes of the file that were not fetched yet.
    size_t fetch(uint8_t* dst, size_t n);

    std::FILE* file_ = nullptr;
    uint64_t size_ = 0;     // as opened; lowered when the file turns out shorter
    uint64_t fetched_ = 0;  // bytes taken from the file into the buffer or straight to a caller
    std::vector<uint8_t> buffer_;
};

// Sinks of bytes for the field writer. A write that cannot take every byte fails.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual bool write(const uint8_t* src, size_t n) = 0;

    // Copies the bytes into the room the stream lends, when they fit there; otherwise copies
    // nothing and answers false, and write() must take them. A stream that lends room lets
    // the writer store most fields with a copy rather than a call per field.
    bool put(const uint8_t* src, size_t n) {
        uint8_t* at = room(n);
        if (!at) return false;
        if (n) std::memcpy(at, src, n);
        return true;
    }
    // The next n bytes of the lent room, for the caller to fill at once; null when they do not fit.
    uint8_t* room(size_t n) {
        if (!next_ || n > static_cast<size_t>(end_ - next_)) return nullptr;
        uint8_t* at = next_;
        next_ += n;
        return at;
    }

protected:
    void lend(uint8_t* begin, uint8_t* end) {
        next_ = begin;
        end_ = end;
    }
    // Where the next byte put() copies would go.
    uint8_t* lentNext() const { return next_; }

private:
    uint8_t* next_ = nullptr;
    uint8_t* end_ = nullptr;
};

// Lends the room it has grown, so a whole catalogue is taken into memory at about the speed
// of copying it.
class MemoryOutput final : public OutputStream {
public:
    // A buffer given back by an earlier stream is written over from its start: no memory
    // has to be found, cleared and faulted in again.
    explicit MemoryOutput(std::vector<uint8_t> reused = {}) : bytes_(std::move(reused)) {
        lend(bytes_.data(), bytes_.data() + bytes_.size());
    }
    bool write(const uint8_t* src, size_t n) override;
    // What was written; the room lent beyond it is given up until the next write.
    const std::vector<uint8_t>& bytes();
    // The same, moved out; the stream is empty afterwards.
    std::vector<uint8_t> takeBytes() { return std::move(const_cast<std::vector<uint8_t>&>(bytes())); }

private:
    size_t used() const;
    std::vector<uint8_t> bytes_;  // the written bytes, then the lent room
};

// Opens a file by a path in the native encoding without touching the current directory.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);
