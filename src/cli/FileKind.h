#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "cli/Outcome.h"

enum class FileKind { Catalogue, Contacts, Settings, Users };

struct FileHeader {
    FileKind kind = FileKind::Catalogue;
    uint16_t version = 0;
};

// "catalogue", "contacts", "settings", "users".
std::string_view kindName(FileKind kind);

// Reads the common header and tells the kind by its magic. A missing or unreadable file is
// Unreadable; any other magic (or a header cut short) is UnknownKind.
Outcome detectFileKind(const std::filesystem::path& path, FileHeader& header);
