#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// The few file-system calls a safe save makes. Tests substitute one that fails at a
// chosen step; the program uses systemFileOps().
class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates a new owner-only file that must not exist yet (a symlink counts as existing);
    // returns a handle, or -1.
    virtual int createNew(const std::filesystem::path& path) = 0;
    // Gives the open file the mode of a file that replaces `replaced` (owner-only, or fewer
    // bits where the user took some away); true when there is no such file.
    virtual bool setReplacingMode(const std::filesystem::path& replaced, int handle) = 0;
    // Returns the number of bytes written, or -1.
    virtual long write(int handle, const uint8_t* data, size_t n) = 0;
    virtual bool sync(int handle) = 0;
    virtual bool close(int handle) = 0;
    virtual bool replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
};

FileOps& systemFileOps();
