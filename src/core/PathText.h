#pragma once

#include <filesystem>
#include <optional>

#include "core/TNString.h"

// Paths are held as Windows-1250 texts like every other text of the program and become
// native paths only where a file is opened.
std::filesystem::path toPath(const TNString& text);
// Nothing when the path holds a character Windows-1250 cannot.
std::optional<TNString> fromPath(const std::filesystem::path& path);
