#pragma once

#include <filesystem>
#include <vector>

#include "core/FileOps.h"

// The real file system, except that one step of a save fails: writes from the fromCall-th
// call on, the other steps at every call.
class FailingFileOps final : public FileOps {
public:
    enum class Step { Never, CreateNew, ReplacingMode, Write, ShortWrite, Sync, Close, Replace };

    explicit FailingFileOps(Step step = Step::Never, int fromCall = 1) : step_(step), fromCall_(fromCall) {}

    int createNew(const std::filesystem::path& path) override {
        created.push_back(path);
        return failing(Step::CreateNew) ? -1 : real_.createNew(path);
    }
    bool setReplacingMode(const std::filesystem::path& from, int handle) override {
        return !failing(Step::ReplacingMode) && real_.setReplacingMode(from, handle);
    }
    long write(int handle, const uint8_t* data, size_t n) override {
        if (++writes_ >= fromCall_) {
            if (failing(Step::Write)) return -1;
            if (failing(Step::ShortWrite)) return real_.write(handle, data, n / 2);  // as on a full disk
        }
        return real_.write(handle, data, n);
    }
    bool sync(int handle) override { return !failing(Step::Sync) && real_.sync(handle); }
    bool close(int handle) override {
        const bool closed = real_.close(handle);  // the handle is gone either way
        return !failing(Step::Close) && closed;
    }
    bool replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !failing(Step::Replace) && real_.replace(from, to);
    }
    bool syncFolder(const std::filesystem::path& folder) override { return real_.syncFolder(folder); }
    void remove(const std::filesystem::path& path) override { real_.remove(path); }

    bool failed = false;  // the chosen step was reached and failed
    std::vector<std::filesystem::path> created;

private:
    bool failing(Step s) {
        if (s == step_) failed = true;
        return s == step_;
    }

    FileOps& real_ = systemFileOps();
    Step step_;
    int fromCall_;
    int writes_ = 0;
};
