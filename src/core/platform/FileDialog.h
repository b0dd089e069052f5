#pragma once

#include <optional>
#include <string_view>

#include "core/TNString.h"

class Platform;
class TNSetup;

// What an open or save file picker shows.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    TNString title;
    TNString filter;  // description|pattern pairs separated by '|'
    TNString defaultExtension;
    TNString proposedName;
    TNString initialFolder;
};

// The user's choice of a file.
struct ChosenFile {
    TNString path;
    int filterIndex = 1;  // 1-based, as the filter lists the pairs
};

// Shows the picker starting in the folder a setting remembers (when it holds one) and stores
// the chosen file's folder back into that setting. Nothing when the user cancelled.
std::optional<ChosenFile> chooseFileRememberingFolder(Platform& platform, TNSetup& setup, FileDialogRequest request,
                                                      std::string_view folderSetting);
