#pragma once

#include <filesystem>

#include "core/TNSetup.h"

// Start-up and log-in, after the registry values: the settings that name no existing file
// get the account's own files in dataFolder; a new catalogue path also makes dataFolder the
// folder of the open and save dialogs. False when dataFolder cannot be held as
// Windows-1250 text (the settings stay as they were).
bool decideDefaultFilePaths(TNSetup& setup, const std::filesystem::path& dataFolder);
