#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "catalogue/TNMediaList.h"
#include "core/Clock.h"
#include "core/FileOps.h"
#include "core/TNSetup.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"

// The two files that have safety copies, with the settings of their automatic copies.
enum class BackedUpFile { Catalogue, Contacts };

namespace backupSetting {
inline constexpr std::string_view kCatalogueOn = "PovolitZalohovaniMediaListu";
inline constexpr std::string_view kCatalogueFolder = "SlozkaZalohovaniMediaListu";
inline constexpr std::string_view kContactsOn = "PovolitZalohovaniKontaktu";
inline constexpr std::string_view kContactsFolder = "SlozkaZalohovaniKontaktu";
// How many automatic copies of one file a folder keeps (type 2); below 1 keeps them all.
inline constexpr std::string_view kCopiesKept = "PocetAutomatickychZaloh";
inline constexpr int32_t kDefaultCopiesKept = 30;

std::string_view enabledKey(BackedUpFile file);
std::string_view folderKey(BackedUpFile file);
// kCopiesKept, or its default while the settings file has none.
int32_t copiesKept(const TNSetup& setup);
}  // namespace backupSetting

// Why a folder others can write into takes no copies, and what to do instead.
TNString sharedCopyFolderAdvice();

// The automatic safety copy after every successful save: the saved file, time-stamped, into
// the folder chosen for it. A missing folder or a failed copy is told and switches automatic
// copying of that file off; the save that asked keeps its own result.
class AutomaticCopies {
public:
    AutomaticCopies(TNSetup& setup, Platform& platform, const Clock& clock);

    // After the catalogue (or a copy of it) was saved: copies the current catalogue file as it
    // is on disk, and its covers into the covers folder the copies in that folder share.
    void afterCatalogueSave(const TNMediaList& catalogue, const std::filesystem::path& coversFolder);
    // After the contacts were written to the file.
    void afterContactsSave(const TNString& writtenFile);

    // Told whenever automatic copying of a file was switched off, so its menu mark follows.
    std::function<void(BackedUpFile)> switchedOff;
    FileOps* fileOps = nullptr;  // null: the real file system

private:
    std::optional<std::filesystem::path> copy(BackedUpFile file, const TNString& source);
    void switchOff(BackedUpFile file, const TNString& message);
    void keepNewest(const std::filesystem::path& folder, const TNString& fileName);

    TNSetup& setup_;
    Platform& platform_;
    const Clock& clock_;
};
