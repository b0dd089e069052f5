#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Outcome.h"

enum class Command { Info, Dump, Export, Resave };

struct CommandLine {
    Command command = Command::Info;
    std::vector<std::string> files;  // FILE, or IN and OUT for resave
    std::optional<std::string> password;
};

// Usage failures carry the usage text.
Outcome parseCommandLine(const std::vector<std::string>& args, CommandLine& line);

extern const char* const kUsage;
