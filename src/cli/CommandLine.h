#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Outcome.h"

enum class Command { Info, Dump, Export, Resave, Import, Help, Version };

enum class ImportFormat { Csv, Tellico };

struct CommandLine {
    Command command = Command::Info;
    std::vector<std::string> files;  // FILE, or IN and OUT for resave
    std::optional<std::string> password;
    // import only
    ImportFormat importFormat = ImportFormat::Csv;
    std::vector<std::string> maps;    // COLUMN=FIELD
    std::optional<std::string> kind;  // audio, video or kniha
    std::optional<std::string> into;  // an existing catalogue to add to
    bool skipRefused = false;
};

// Usage failures carry the usage text.
Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line);

// The variable a script gives the catalogue password in, unseen by other users.
inline constexpr const char* kPasswordVariable = "LUMIDEX_PASSWORD";

extern const char* const kUsage;
// What --help prints: the usage and where the password can come from.
extern const char* const kHelp;
