#pragma once

#include <sys/types.h>

#include <filesystem>

// What the program writes holds personal data (borrowers' addresses, contacts, remembered
// passwords), so the files and folders it makes are the user's alone, whatever the umask.
inline constexpr mode_t kPrivateFileMode = 0600;
inline constexpr mode_t kPrivateFolderMode = 0700;

// Opens path with open(2)'s flags; a file this creates is owner-only. A symlink at path is
// never followed. Returns the descriptor, or -1.
int openPrivateFile(const std::filesystem::path& path, int flags);

// The permission bits of a file that replaces one with existingMode: owner-only, or fewer
// where the user took some away (a read-only file stays read-only). Nothing is ever granted
// to the group or others, so a file an older version wrote readable by all becomes private.
mode_t privateModeReplacing(mode_t existingMode);

// Creates every missing folder of an absolute path owner-only; folders that exist already
// keep their permissions. True when the folder exists afterwards; a relative path is refused
// (false) rather than taken from the current directory.
bool makeFolderPath(const std::filesystem::path& folder);
