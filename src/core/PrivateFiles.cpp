/*
 * Creates files and folders with owner-only permissions and sets the mode again after creation,
 * since the umask can only take bits away. What exists already is opened or passed through with
 * its permissions unchanged.
 */
#include "core/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

int openPrivateFile(const std::filesystem::path& path, int flags) {
    const int base = flags | O_CLOEXEC | O_NOFOLLOW;
    if ((flags & O_CREAT) == 0) return openRetrying(path.c_str(), base);
    // O_EXCL tells a file made here from one that was there, so only a new file has its mode set
    // or is unlinked on failure. A symlink gives EEXIST here and is then refused by O_NOFOLLOW in
    // the second open.
    const int created = openRetrying(path.c_str(), base | O_EXCL, kPrivateFileMode);
    if (created >= 0) {
        // The umask may have taken bits from the owner too.
        if (::fchmod(created, kPrivateFileMode) == 0) return created;
        ::close(created);
        ::unlink(path.c_str());
        return -1;
    }
    if (errno != EEXIST || (flags & O_EXCL) != 0) return -1;
    return openRetrying(path.c_str(), base & ~O_CREAT);
}

mode_t privateModeReplacing(mode_t existingMode) { return existingMode & kPrivateFileMode; }

bool makeFolderPath(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return false;
    std::error_code ec;
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (std::filesystem::is_directory(partial, ec)) continue;
        if (::mkdir(partial.c_str(), kPrivateFolderMode) == 0) {
            if (::chmod(partial.c_str(), kPrivateFolderMode) != 0) return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return std::filesystem::is_directory(folder, ec);
}
