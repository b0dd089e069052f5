#pragma once

#include <filesystem>
#include <string_view>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/platform/Platform.h"

// The process-wide utility object: where the program and the current user's data live,
// the alphabetical order of "znaky.dat", the clock and the platform. The application
// creates one and passes it by reference; tests create their own.
class TNCommon {
public:
    // The program folder is the folder of the running executable.
    TNCommon(const Clock& clock, Platform& platform);
    // For tests and tools: the program folder is given.
    TNCommon(const Clock& clock, Platform& platform, std::filesystem::path programFolder);

    const std::filesystem::path& programFolder() const { return programFolder_; }

    // The current user's data folder (absolute); set at log-in.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

    // <data folder>/Temp, created when missing. When it cannot be created the user is told
    // that the program will probably not work, and the path is returned all the same.
    std::filesystem::path temporaryFolder() const;
    // <data folder>/Temp/<stem>_HHMMSSmm.tmp from the current time; the stem is Windows-1250.
    std::filesystem::path temporaryFileName(std::string_view stem) const;

    const CharacterOrder& characterOrder() const { return characterOrder_; }
    int compare(std::string_view a, std::string_view b) const { return characterOrder_.compare(a, b); }

    const Clock& clock() const { return clock_; }
    Platform& platform() const { return platform_; }

private:
    const Clock& clock_;
    Platform& platform_;
    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    CharacterOrder characterOrder_;
};
