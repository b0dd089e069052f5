#pragma once

#include <optional>

#include "core/TNSetup.h"
#include "core/TNString.h"
#include "core/platform/FileDialog.h"
#include "core/platform/Platform.h"

namespace catalogue_file {

// Filters of the catalogue pickers.
TNString catalogueFilter();
TNString catalogueFilterWithAllFiles();

// Catalogues and backup copies each remember their own folders for opening and saving.
enum class FileRole { Catalogue, Backup };

struct PickerRequest {
    FileDialogRequest::Kind kind = FileDialogRequest::Kind::Open;
    FileRole role = FileRole::Catalogue;
    TNString title;
    TNString filter;
    TNString initialName;
    TNString defaultExtension;
};

// The chosen file and filter index, or nothing when the user cancelled. The chosen file's
// folder becomes the one the next picker of the same kind and role starts in.
std::optional<ChosenFile> chooseFile(Platform& platform, TNSetup& setup, const PickerRequest& request);

}  // namespace catalogue_file
