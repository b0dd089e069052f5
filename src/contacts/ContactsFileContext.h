#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/Clock.h"
#include "core/FileOps.h"
#include "core/TNSetup.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"

// Settings the contacts file operations read and write.
namespace contactsSetting {
inline constexpr std::string_view kFile = "SouborKontakty";  // empty: no file chosen yet
inline constexpr std::string_view kFirstOpened = "PrvniSouborKontaktyUspesneOtevren";
inline constexpr std::string_view kAutomaticCopy = "PovolitZalohovaniKontaktu";
inline constexpr std::string_view kOpenDir = "OpenDir";
inline constexpr std::string_view kSaveDir = "SaveDir";
}  // namespace contactsSetting

// What an open or save file dialog shows. The filter is description|pattern pairs
// separated by vertical bars.

// What opening and saving the contacts file needs of the rest of the program.
struct ContactsFileContext {
    ContactsFileContext(TNSetup& settings, Platform& ui) : setup(settings), platform(ui) {}

    TNSetup& setup;
    Platform& platform;
    // In portable mode the current contacts file always lives in the user's data folder;
    // empty when portable mode is off.
    TNString portableDataFolder;
    // Makes the automatic safety copy of a file just written; asked for only when that is on.
    std::function<void(const TNString& writtenFile)> automaticCopy;
    FileOps* fileOps = &systemFileOps();
    // Stamps the copy kept aside of a damaged current file; null: the system's clock.
    const Clock* clock = nullptr;
};
