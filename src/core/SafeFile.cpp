#include "core/SafeFile.h"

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
        temp_ = folder / ("." + target_.filename().string() + "." + randomSuffix() + ".tmp");
        handle_ = ops_.createNew(temp_);
    }
    if (handle_ < 0) {
        temp_.clear();
        failed_ = true;
        return false;
    }
    if (!ops_.copyPermissions(target_, handle_)) {
        discard();
        failed_ = true;
        return false;
    }
    buffer_.reserve(kBufferSize);
    return true;
}

bool SafeFile::write(const uint8_t* src, size_t n) {
    if (failed_ || handle_ < 0) return false;
    if (buffer_.size() + n > kBufferSize && !flushBuffer()) return false;
    if (n >= kBufferSize) {
        if (ops_.write(handle_, src, n) != static_cast<long>(n)) failed_ = true;
        return !failed_;
    }
    buffer_.insert(buffer_.end(), src, src + n);
    return true;
}

bool SafeFile::flushBuffer() {
    if (!buffer_.empty() && ops_.write(handle_, buffer_.data(), buffer_.size()) != static_cast<long>(buffer_.size()))
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

bool SafeFile::commit() {
    if (failed_ || handle_ < 0) {
        discard();
        return false;
    }
    bool ok = flushBuffer() && ops_.sync(handle_);
    ok = ops_.close(handle_) && ok;
    handle_ = -1;
    if (!ok || !ops_.replace(temp_, target_)) {
        discard();
        return false;
    }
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
    buffer_.clear();
}

bool saveSafely(const std::filesystem::path& path, const std::function<bool(FieldWriter&)>& body, FileOps& ops) {
    SafeFile file(path, ops);
    if (!file.open()) return false;
    FieldWriter writer(file);
    if (!body(writer) || !writer.ok()) return false;
    return file.commit();
}
