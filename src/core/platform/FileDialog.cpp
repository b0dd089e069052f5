/*
 * Wraps the platform's picker with a folder kept in the setup, read before the picker opens and
 * written only after a file was chosen.
 */
#include "core/platform/FileDialog.h"

#include "core/PathText.h"
#include "core/TNSetup.h"
#include "core/TNSetupItem.h"
#include "core/platform/Platform.h"

std::optional<ChosenFile> chooseFileRememberingFolder(Platform& platform, TNSetup& setup, FileDialogRequest request,
                                                      std::string_view folderSetting) {
    const TNString remembered = setup.getText(folderSetting);
    // Without a remembered folder the request keeps the one its caller gave.
    if (!remembered.empty()) request.initialFolder = remembered;
    std::optional<ChosenFile> chosen = platform.chooseFile(request);
    if (!chosen || chosen->path.empty()) return std::nullopt;
    // A folder that cannot be turned back into program text leaves the setting as it was.
    if (const auto folder = fromPath(toPath(chosen->path).parent_path()))
        setup.setText(folderSetting, *folder, setupType::Text);
    return chosen;
}
