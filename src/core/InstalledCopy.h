#pragma once

#include <filesystem>
#include <string_view>

// A package installs the program into a folder that belongs to the system and leaves this
// file beside it. An installed copy writes nothing into its own folder: everything goes to
// the user's data and configuration folders, and the switches that would write beside the
// program (portable mode, the automatic update) refuse politely.
inline constexpr std::string_view kInstalledMarker = "lmdx1.installed";

// True when the program folder holds the package's marker, or when this process may not
// create files in it (a folder of the system, a read-only medium). The marker makes the
// answer the same for the administrator, who could write there.
bool isInstalledCopy(const std::filesystem::path& programFolder);
