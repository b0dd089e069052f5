#pragma once

#include <filesystem>
#include <optional>

#include "core/TNString.h"

// Where the full pictures of a catalogue's covers live. Catalogue paths are absolute and
// Windows-1250, like every text of the program.

// Beside the catalogue file, the folder "obaly_" + the file's name with its extension; in
// portable mode that folder lies in the user's data folder instead. A catalogue that has no
// file name yet keeps its covers in "obaly_" in the user's data folder.
std::filesystem::path coversFolder(const TNString& catalogueFile, const std::filesystem::path& dataFolder,
                                   bool portable);

// The covers folder that belongs to another catalogue path when covers are copied there or
// from there: the folder of that path joined with "obaly_" + the current catalogue's file name,
// so all copies of one catalogue in one folder share one covers folder.
std::filesystem::path coversFolderOf(const TNString& otherCataloguePath, const TNString& catalogueFile);

// The file a cover's Soubor names in a covers folder. Nothing unless Soubor is a plain file
// name, so a name from a damaged or hostile catalogue never reaches outside the folder.
std::optional<std::filesystem::path> coverFile(const std::filesystem::path& folder, const TNString& soubor);

// The cover's file when it may be handed to the desktop to show: a plain name (as coverFile),
// a regular file rather than a link to elsewhere, named and made as a JPEG picture. A
// ".desktop" file or a program put into the folder is never handed on: the desktop runs those.
std::optional<std::filesystem::path> viewableCoverFile(const std::filesystem::path& folder, const TNString& soubor);
