#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Clock.h"
#include "core/TNString.h"

// A data file that opening found damaged is copied aside, untouched, before the program can
// save anything over it: beside it as "<name>.poskozeno-<YYYYMMDD-HHMM>.<ext>", with "-2",
// "-3"… added when that name is taken, so no earlier copy is replaced.
namespace damaged_file {

// The path of the copy, or nothing when no copy could be made. Other files kept aside for
// another reason carry their own label in place of "poskozeno".
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, const LocalTime& now,
                                              std::string_view label = "poskozeno");

// Keeps the copy and returns what the damaged-file message adds about it: where the copy
// is, or that none could be made and the file should be saved elsewhere first.
TNString keepCopyAndTell(const std::filesystem::path& file, const LocalTime& now);

}  // namespace damaged_file
