#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Outcome.h"

enum class Command { Info, Dump, Export, Resave, Help, Version };

struct CommandLine {
    Command command = Command::Info;
    std::vector<std::string> files;  // FILE, or IN and OUT for resave
    std::optional<std::string> password;
};

// Usage failures carry the usage text.
Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line);

// The variable a script gives the catalogue password in, unseen by other users.
inline constexpr const char* kPasswordVariable = "LUMIDEX_PASSWORD";

extern const char* const kUsage;
// What --help prints: the usage and where the password can come from.
extern const char* const kHelp;
