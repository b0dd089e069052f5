/*
 * Collects output in a 64 KiB buffer, writes it to a temporary file beside the target and renames
 * that over the target on commit. The base class lends the buffer's free part to the writer, so
 * the lent pointer is also the record of how full the buffer is. open() must succeed before
 * write() or commit(). A failed write sticks in failed_, takes the buffer back and makes commit()
 * discard the file.
 */
#include "core/SafeFile.h"

#include <cstring>
#include <random>
#include <string>

namespace {
constexpr size_t kBufferSize = 1 << 16;

std::string randomSuffix() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s(8, '0');
    for (char& c : s) c = kDigits[rng() % 36];
    return s;
}
}  // namespace

SafeFile::SafeFile(std::filesystem::path target, FileOps& ops) : target_(std::move(target)), ops_(ops) {}

SafeFile::~SafeFile() { discard(); }

bool SafeFile::open() {
    discard();
    failed_ = false;
    const auto folder = target_.parent_path();
    for (int attempt = 0; attempt < 16 && handle_ < 0; ++attempt) {
        // In the target's own folder, so that the rename stays within one file system. A name
        // already taken fails in createNew, and the next attempt draws another.
        temp_ = folder / ("." + target_.filename().string() + "." + randomSuffix() + ".tmp");
        handle_ = ops_.createNew(temp_);
    }
    if (handle_ < 0) {
        // The last name tried was not created here, so it is forgotten before discard() could
        // remove another's file.
        temp_.clear();
        failed_ = true;
        return false;
    }
    if (!ops_.setReplacingMode(target_, handle_)) {
        discard();
        failed_ = true;
        return false;
    }
    buffer_.resize(kBufferSize);
    lendFrom(0);
    return true;
}

bool SafeFile::write(const uint8_t* src, size_t n) {
    if (failed_ || handle_ < 0) return false;
    // Buffered bytes go out first, which keeps the order. With 65,000 used and 1,000 more the sum
    // passes 65,536, so the buffer is written and the new bytes start at 0.
    if (used() + n > kBufferSize && !flushBuffer()) return false;
    // The buffer is empty here: with even one byte in it, the sum above would have passed the
    // limit and flushed it.
    if (n >= kBufferSize) {
        if (ops_.write(handle_, src, n) != static_cast<long>(n)) {
            failed_ = true;
            lendFrom(0);
        }
        return !failed_;
    }
    const size_t at = used();
    std::memcpy(buffer_.data() + at, src, n);
    lendFrom(at + n);
    return true;
}

size_t SafeFile::used() const { return lentNext() ? static_cast<size_t>(lentNext() - buffer_.data()) : 0; }

// Nothing is lent once a write failed, so that every later byte fails too.
void SafeFile::lendFrom(size_t used) {
    if (buffer_.empty() || failed_)
        lend(nullptr, nullptr);
    else
        lend(buffer_.data() + used, buffer_.data() + buffer_.size());
}

bool SafeFile::flushBuffer() {
    const size_t n = used();
    if (n > 0 && ops_.write(handle_, buffer_.data(), n) != static_cast<long>(n)) failed_ = true;
    lendFrom(0);
    return !failed_;
}

bool SafeFile::commit() {
    if (failed_ || handle_ < 0) {
        discard();
        return false;
    }
    // Synced before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    bool ok = flushBuffer() && ops_.sync(handle_);
    ok = ops_.close(handle_) && ok;
    // The descriptor is given up even when close fails, so that discard() does not close it again.
    handle_ = -1;
    if (!ok || !ops_.replace(temp_, target_)) {
        discard();
        return false;
    }
    // The temporary name no longer exists; clearing it leaves the destructor nothing to remove.
    temp_.clear();
    // The rename itself must reach the disk too; a folder that cannot be synced
    // still holds the new file, so this is not a failure of the save.
    ops_.syncFolder(target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path());
    return true;
}

void SafeFile::discard() {
    if (handle_ >= 0) ops_.close(handle_);
    handle_ = -1;
    if (!temp_.empty()) ops_.remove(temp_);
    temp_.clear();
    // An empty buffer makes lendFrom() lend nothing, so the writer keeps no pointer into it.
    buffer_.clear();
    lendFrom(0);
}

bool saveSafely(const std::filesystem::path& path, const std::function<bool(FieldWriter&)>& body, FileOps& ops) {
    SafeFile file(path, ops);
    if (!file.open()) return false;
    FieldWriter writer(file);
    // Returning without commit() leaves the clean-up to the destructor of file, and the target
    // stays as it was.
    if (!body(writer) || !writer.ok()) return false;
    return file.commit();
}
