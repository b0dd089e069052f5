#pragma once

#include <cstdint>
#include <filesystem>

#include "core/FileOps.h"
#include "core/PrivateFiles.h"

// File helpers. Paths are absolute; nothing here uses or changes the current directory.

// True when path is a regular file that can be opened for reading; its size goes to *size.
bool fileExists(const std::filesystem::path& path, uint64_t* size = nullptr);

// The size in bytes, or 0 when the file cannot be opened.
uint64_t fileSize(const std::filesystem::path& path);

// Copies source to target byte for byte. The copy replaces the target only when every byte
// was read and written, so a failed copy leaves no partial file and an existing target as it
// was. False when the source cannot be read, the target cannot be created or a write fails.
bool copyFile(const std::filesystem::path& source, const std::filesystem::path& target, FileOps& ops = systemFileOps());
