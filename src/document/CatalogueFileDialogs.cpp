/*
 * Supplies the picker filters for catalogue files and shows the picker, passing on the name of the
 * setting that remembers its folder.
 */
#include "document/CatalogueFileDialogs.h"

#include "core/Cp1250.h"

namespace catalogue_file {

namespace {
// Each pairing of kind and role has its own setting, so opening a backup does not move the folder
// where catalogues are opened.
const char* folderSetting(FileDialogRequest::Kind kind, FileRole role) {
    const bool open = kind == FileDialogRequest::Kind::Open;
    if (role == FileRole::Backup) return open ? "OpenZalohyDir" : "SaveZalohyDir";
    return open ? "OpenDir" : "SaveDir";
}
}  // namespace

TNString catalogueFilter() { return "Orvanta Lumidex|*.dtb"; }

TNString catalogueFilterWithAllFiles() { return cz("Orvanta Lumidex|*.dtb|Všechny soubory|*.*"); }

std::optional<ChosenFile> chooseFile(Platform& platform, TNSetup& setup, const PickerRequest& request) {
    const FileDialogRequest dialog{
        request.kind, request.title, request.filter, request.defaultExtension, request.initialName, {}};
    return chooseFileRememberingFolder(platform, setup, dialog, folderSetting(request.kind, request.role));
}

}  // namespace catalogue_file
