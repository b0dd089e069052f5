#pragma once

#include <ostream>
#include <string>
#include <vector>

// lumidex-server's command line: serving, and the operator's commands on the database.
// Returns the process's exit code: 0 done, 1 failed, 2 a wrong command line.
int runOperatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
