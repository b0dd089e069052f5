#pragma once

#include <map>
#include <ostream>
#include <string>

// "serve": answers the program's requests until SIGINT or SIGTERM.
int runServe(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err);
