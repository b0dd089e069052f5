#pragma once

#include <ostream>

#include "cli/CliServices.h"
#include "cli/CommandLine.h"
#include "cli/Outcome.h"

// Runs a parsed command; its output goes to out, failures come back as the outcome.
// askPassword is asked when a protected catalogue came without its password.
Outcome runCommand(const CommandLine& line, std::ostream& out, const PasswordAsker& askPassword);
