/*
 * Keeps a random key in a small private file and hands it out, creating it on first use.
 * readKeyFile accepts only a file that passes its checks of type, owner and size.
 * readOrCreateKeyFile tries that first, and only when nothing lies at the path does it draw a key
 * and let installKeyFile put it there. Processes that start together settle on whichever key
 * reached the path first.
 */
#include "users/ProtectorKey.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/FileHandle.h"
#include "core/PrivateFiles.h"

namespace {

bool readAll(int fd, uint8_t* data, size_t n) {
    size_t done = 0;
    while (done < n) {
        // A read may deliver fewer bytes than asked, so the loop goes on from what is done. An
        // interrupted call is repeated; a result of 0 means the file ended early and counts as
        // failure.
        const ssize_t r = ::read(fd, data + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

bool writeAll(int fd, const uint8_t* data, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The new name is an entry of the folder, so the folder has to be synced as well for it to outlast
// a power failure. Errors are ignored because the key is already in place.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the key to a private temporary file beside path and moves it to path unless
// something is there already.
bool installKeyFile(const std::filesystem::path& path, const ProtectorKey& key) {
    // mkostemp overwrites the six X's in this string, which then holds the real name. Staying in
    // the target's folder keeps the later rename within one file system.
    std::string temp = (folderOf(path) / ("." + path.filename().string() + ".XXXXXX")).string();
    FileHandle file(::mkostemp(temp.data(), O_CLOEXEC));
    if (file.get() < 0) return false;
    const bool written = ::fchmod(file.get(), kPrivateFileMode) == 0 &&
                         writeAll(file.get(), key.data(), ProtectorKey::kSize) && ::fsync(file.get()) == 0;
    // close() comes first so that it runs even after a failed write. RENAME_NOREPLACE makes the
    // rename fail when the target exists, so a key already there is kept.
    const bool placed =
        file.close() && written && ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    if (!placed) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

}  // namespace

// OPENSSL_cleanse is used because a plain memset just before destruction may be optimised away.
// Every copy holds its own bytes and wipes them itself.
ProtectorKey::~ProtectorKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }

std::optional<ProtectorKey> ProtectorKey::random() {
    ProtectorKey key;
    if (RAND_priv_bytes(key.data(), static_cast<int>(kSize)) != 1) return std::nullopt;
    return key;
}

std::optional<ProtectorKey> readKeyFile(const std::filesystem::path& path) {
    // A symbolic link as the last part of the path is refused. The checks below use the open
    // descriptor, so they describe the very file that is read.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size != static_cast<off_t>(ProtectorKey::kSize))
        return std::nullopt;
    // The mask picks the group and other bits: mode 0644 gives 044 and is tightened, 0600 gives 0
    // and is left alone.
    if ((st.st_mode & 077) != 0 && ::fchmod(file.get(), kPrivateFileMode) != 0) return std::nullopt;
    ProtectorKey key;
    if (!readAll(file.get(), key.data(), ProtectorKey::kSize)) return std::nullopt;
    return key;
}

std::optional<ProtectorKey> readOrCreateKeyFile(const std::filesystem::path& path) {
    if (auto key = readKeyFile(path)) return key;
    struct stat st {};
    // Another process may have put its key there since the read; an unusable file stays refused.
    if (::lstat(path.c_str(), &st) == 0) return readKeyFile(path);
    // Only ENOENT proves that nothing is there. After any other error a file might exist, so no
    // key is created.
    if (errno != ENOENT) return std::nullopt;
    const auto fresh = ProtectorKey::random();
    if (!fresh) return std::nullopt;
    if (installKeyFile(path, *fresh)) return fresh;
    return readKeyFile(path);  // another process may have just put its key there
}
