#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "core/FileOps.h"

// Writes a file so that the previous one survives any failure: the bytes go to a new
// file beside the target, which replaces the target only after every write and the
// sync succeeded. Until commit() the target is untouched; a destroyed, uncommitted
// SafeFile removes its temporary file.
class SafeFile final : public OutputStream {
public:
    explicit SafeFile(std::filesystem::path target, FileOps& ops = systemFileOps());
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;
    ~SafeFile() override;

    bool open();
    bool write(const uint8_t* src, size_t n) override;
    bool commit();

private:
    bool flushBuffer();
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    FileOps& ops_;
    int handle_ = -1;
    bool failed_ = false;
    // Lent to the writer from its first unused byte on.
    std::vector<uint8_t> buffer_;
    size_t used() const;
    void lendFrom(size_t used);
};

// Runs body against a safe file at path; true only when body succeeded and the file
// replaced the target.
bool saveSafely(const std::filesystem::path& path, const std::function<bool(FieldWriter&)>& body,
                FileOps& ops = systemFileOps());
