/*
 * Gives the catalogue and contacts settings usable paths in the account's data folder. All three
 * texts are converted before the first setting is written, so a failed conversion changes nothing.
 */
#include "users/DefaultFilePaths.h"

#include <string_view>

#include "core/FileHelpers.h"
#include "core/PathText.h"
#include "users/DataLocations.h"

namespace {

constexpr std::string_view kCatalogueSetting = "SouborMediaList";
constexpr std::string_view kContactsSetting = "SouborKontakty";

// A path of the setting that exists as a file; relative paths never do, the current
// folder being nobody's business.
bool namesExistingFile(const TNSetup& setup, std::string_view setting) {
    const auto path = toPath(setup.getText(setting));
    return path.is_absolute() && fileExists(path);
}

}  // namespace

bool decideDefaultFilePaths(TNSetup& setup, const std::filesystem::path& dataFolder) {
    const auto folder = fromPath(dataFolder);
    const auto catalogue = fromPath(dataFolder / catalogueFileName());
    const auto contacts = fromPath(dataFolder / contactsFileName());
    if (!folder || !catalogue || !contacts) return false;
    // The two settings are judged separately, so a missing contacts file never moves a working
    // catalogue path. The dialog folders follow the catalogue alone: while its file exists,
    // "OpenDir" and "SaveDir" keep their values.
    if (!namesExistingFile(setup, kCatalogueSetting)) {
        setup.setText("OpenDir", *folder, setupType::Text);
        setup.setText("SaveDir", *folder, setupType::Text);
        setup.setText(kCatalogueSetting, *catalogue, setupType::Text);
    }
    if (!namesExistingFile(setup, kContactsSetting)) setup.setText(kContactsSetting, *contacts, setupType::Text);
    return true;
}
