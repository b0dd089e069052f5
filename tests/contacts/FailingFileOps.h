/*
 * Lets a test break a save at one chosen step. The call for that step answers with its failure
 * value without reaching the disk, and the other calls go on to the real file operations, so
 * whatever the save did before the failure can be seen in the folder.
 */
#pragma once

#include <filesystem>

#include "core/FileOps.h"

// The real file system, except that one step of a save always fails.
class FailingFileOps final : public FileOps {
public:
    enum class Step { Create, Write, Sync, Replace };
    explicit FailingFileOps(Step step) : step_(step) {}

    int createNew(const std::filesystem::path& path) override {
        return step_ == Step::Create ? -1 : real_.createNew(path);
    }
    bool setReplacingMode(const std::filesystem::path& from, int handle) override {
        return real_.setReplacingMode(from, handle);
    }
    long write(int handle, const uint8_t* data, size_t n) override {
        return step_ == Step::Write ? -1 : real_.write(handle, data, n);
    }
    // The step is tested first, so && keeps the real call from running when it is meant to fail.
    bool sync(int handle) override { return step_ != Step::Sync && real_.sync(handle); }
    bool close(int handle) override { return real_.close(handle); }
    bool replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return step_ != Step::Replace && real_.replace(from, to);
    }
    bool syncFolder(const std::filesystem::path& folder) override { return real_.syncFolder(folder); }
    // Passed through unconditionally, so cleaning up after a failed step works.
    void remove(const std::filesystem::path& path) override { real_.remove(path); }

private:
    FileOps& real_ = systemFileOps();
    Step step_;
};
