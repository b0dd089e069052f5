/*
 * Collects the downloaded files of an update in a staging folder and later swaps them into the
 * program folder. stagedSize() tells where a download continues and appendChunk() extends the
 * staged file from exactly there. install() checks each staged file again with stagedFileValid(),
 * writes copies beside the targets and only then renames. No state is held in memory between
 * calls: the staged files' lengths on disk are the progress.
 */
#include "online/UpdateFiles.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>
#include <vector>

#include "core/FileHandle.h"
#include "core/PrivateFiles.h"

namespace fs = std::filesystem;

namespace updateFiles {

namespace {

constexpr std::string_view kNewSuffix = ".lmdx-new";
constexpr std::string_view kOldSuffix = ".lmdx-old";

// Appends to the file name itself: "bin/app" becomes "bin/app.lmdx-new", in the same folder, so
// the later rename stays within one directory.
fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += suffix;
    return out;
}

// write() may take fewer bytes than it was given, so the loop moves on by what was accepted. Zero
// counts as a failure, or the loop could spin without progress.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::array<uint8_t, 32>> sha256OfFile(const fs::path& path) {
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    // Hashed in pieces of 64 KiB, so a large file is never held in memory whole.
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(n));
    }
    std::array<uint8_t, 32> digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size()) return std::nullopt;
    return digest;
}

// A program file keeps the mode of the file it replaces (an executable stays executable);
// a new one is readable by all, as the program's files are. The staged copy is private.
fs::perms programFileMode(const fs::path& target) {
    // A missing target is no regular file, so it takes the 0644 branch.
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    return fs::is_regular_file(status) ? status.permissions() & fs::perms::all : fs::perms(0644);
}

// The staged file copied beside its target and synced.
bool writeBeside(const fs::path& staged, const fs::path& next, fs::perms mode) {
    std::error_code ec;
    fs::create_directories(next.parent_path(), ec);
    if (ec) return false;
    // Whatever an interrupted run left under this name goes first, so the copy starts as a new
    // file.
    fs::remove(next, ec);
    if (!fs::copy_file(staged, next, fs::copy_options::overwrite_existing, ec)) return false;
    fs::permissions(next, mode, ec);
    if (ec) return false;
    // copy_file() gives no descriptor to sync, so the copy is opened again. The data must be on
    // disk before a rename makes it the program's file.
    FileHandle fd(::open(next.c_str(), O_WRONLY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0 && fd.close();
}

struct Placed {
    fs::path target;
    bool hadOld;
};

// Undoes the renames in reverse order. Errors are not looked at, so one file that can't be put
// back doesn't keep the others from being restored.
void rollBack(const std::vector<Placed>& placed) {
    std::error_code ec;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (it->hadOld)
            fs::rename(withSuffix(it->target, kOldSuffix), it->target, ec);
        else
            fs::remove(it->target, ec);
    }
}

}  // namespace

uint32_t stagedSize(const fs::path& staged) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(staged, ec);
    return ec || size > UINT32_MAX ? 0 : static_cast<uint32_t>(size);
}

ChunkResult appendChunk(const fs::path& staged, const UpdateFile& file, const Chunk& chunk) {
    if (chunk.announcedTotal != file.size || chunk.announcedLength < 0 ||
        static_cast<uint64_t>(chunk.announcedLength) != chunk.data.size())
        return ChunkResult::Refused;
    // With 60 of 100 bytes staged, a chunk at offset 60 may bring 40 bytes but not 41. The sum is
    // taken in 64 bits, as an offset near UINT32_MAX could wrap in 32.
    if (chunk.offset != stagedSize(staged) || uint64_t{chunk.offset} + chunk.data.size() > file.size)
        return ChunkResult::Refused;
    FileHandle fd(openPrivateFile(staged, O_WRONLY | O_CREAT | O_APPEND));
    if (fd.get() < 0) return ChunkResult::WriteFailed;
    if (!writeAll(fd.get(), chunk.data.data(), chunk.data.size()) || ::fsync(fd.get()) != 0 || !fd.close()) {
        // A partial write is cut back, so the download resumes from whole chunks.
        std::error_code ec;
        // The offset was checked to be the old length, so cutting back to it removes just this
        // chunk's bytes.
        fs::resize_file(staged, chunk.offset, ec);
        return ChunkResult::WriteFailed;
    }
    return ChunkResult::Appended;
}

bool stagedFileValid(const fs::path& staged, const UpdateFile& file) {
    std::error_code ec;
    // The cheap size test spares hashing an unfinished file. A digest that can't be computed is an
    // empty optional and compares unequal to the manifest's.
    if (fs::file_size(staged, ec) != file.size || ec) return false;
    return sha256OfFile(staged) == file.sha256;
}

bool install(const fs::path& programFolder, const fs::path& stagingFolder, const UpdateManifest& manifest) {
    std::error_code ec;
    // The whole set is checked before the program folder is touched.
    for (const UpdateFile& file : manifest.files)
        if (!stagedFileValid(stagingFolder / file.path, file)) return false;
    std::vector<fs::path> written;
    const auto discardWritten = [&] {
        for (const fs::path& next : written) fs::remove(next, ec);
    };
    for (const UpdateFile& file : manifest.files) {
        const fs::path target = programFolder / file.path;
        const fs::path next = withSuffix(target, kNewSuffix);
        if (!writeBeside(stagingFolder / file.path, next, programFileMode(target))) {
            // The failed copy is not in the written list yet, so it is removed separately.
            fs::remove(next, ec);
            discardWritten();
            return false;
        }
        written.push_back(next);
    }
    std::vector<Placed> placed;
    for (const UpdateFile& file : manifest.files) {
        const fs::path target = programFolder / file.path;
        const bool hadOld = fs::exists(target, ec);
        // Only files are replaced: a folder or anything else in the way stops the update.
        if (hadOld && !fs::is_regular_file(fs::symlink_status(target, ec))) {
            // The checks before this leave no error set, and the code after the loop knows a
            // failure only by ec. Without this value the break would pass for success.
            ec = std::make_error_code(std::errc::is_a_directory);
            break;
        }
        if (hadOld) {
            fs::rename(target, withSuffix(target, kOldSuffix), ec);
            if (ec) break;
        }
        // Recorded before the second rename: if that one fails, the old file has already been
        // moved away and rollBack() must know of it.
        placed.push_back({target, hadOld});
        fs::rename(withSuffix(target, kNewSuffix), target, ec);
        if (ec) break;
    }
    if (ec) {
        rollBack(placed);
        // Copies already renamed are no longer under these names; removing a missing path is not
        // an error.
        discardWritten();
        return false;
    }
    // The new files are all in place, so a leftover old file doesn't turn the result into a
    // failure.
    for (const Placed& p : placed)
        if (p.hadOld) fs::remove(withSuffix(p.target, kOldSuffix), ec);
    return true;
}

// Tests the folder itself, not its subfolders or the files in it.
bool programFolderWritable(const fs::path& programFolder) { return ::access(programFolder.c_str(), W_OK) == 0; }

}  // namespace updateFiles
