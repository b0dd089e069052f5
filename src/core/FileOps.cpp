/*
 * Carries out the steps of a safe save with POSIX calls and std::filesystem, reporting errors by
 * return value instead of exceptions. The class holds no state: handles are plain descriptors that
 * the caller closes, and one shared object serves all callers of systemFileOps().
 */
#include "core/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/PrivateFiles.h"

namespace {

class PosixFileOps final : public FileOps {
public:
    int createNew(const std::filesystem::path& path) override {
        return openPrivateFile(path, O_WRONLY | O_CREAT | O_EXCL);
    }

    bool setReplacingMode(const std::filesystem::path& replaced, int handle) override {
        struct stat st {};
        // With no file to replace, the mode from createNew stands. Any other stat error fails the
        // step, because the permissions to keep are then unknown.
        if (::stat(replaced.c_str(), &st) != 0) return errno == ENOENT;
        const mode_t mode = privateModeReplacing(st.st_mode);
        // createNew already gave 0600, so only a narrower mode needs a call: 0644 masks to 0600
        // and is done, 0444 masks to 0400 and is set.
        return mode == kPrivateFileMode || ::fchmod(handle, mode) == 0;
    }

    long write(int handle, const uint8_t* data, size_t n) override {
        size_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(handle, data + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            // An error after some bytes gives a short count, not -1, so callers must compare the
            // result with n.
            if (w <= 0) return done > 0 ? static_cast<long>(done) : -1;
            done += static_cast<size_t>(w);
        }
        return static_cast<long>(done);
    }

    bool sync(int handle) override { return ::fdatasync(handle) == 0; }
    bool close(int handle) override { return ::close(handle) == 0; }

    bool replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        return !ec;
    }

    bool syncFolder(const std::filesystem::path& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        return ok;
    }

    void remove(const std::filesystem::path& path) override {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

}  // namespace

FileOps& systemFileOps() {
    static PosixFileOps ops;
    return ops;
}
