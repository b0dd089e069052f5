#pragma once

#include <ostream>

#include "cli/CommandLine.h"
#include "cli/Outcome.h"

// Runs a parsed command; its output goes to out, failures come back as the outcome.
Outcome runCommand(const CommandLine& line, std::ostream& out);
