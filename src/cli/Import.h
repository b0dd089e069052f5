#pragma once

#include <ostream>

#include "cli/CliServices.h"
#include "cli/CommandLine.h"
#include "cli/Outcome.h"

// import: a CSV file or a Tellico collection into a new catalogue, or into the one --into names.
// Refused rows are listed on out; unless skipped, they stop the import before anything is written.
Outcome runImport(const CommandLine& line, const TNString& password, CliServices& services, std::ostream& out);
