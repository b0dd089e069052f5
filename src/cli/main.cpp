// lumidex-cli: looks into, exports and re-saves Lumidex data files without the program.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/TerminalPassword.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine line;
    Outcome outcome = parseCommandLine(args, line);
    // An argument is visible to every user in the process list; the variable is not.
    const char* fromEnvironment = std::getenv(kPasswordVariable);
    if (!line.password && fromEnvironment && *fromEnvironment) line.password = fromEnvironment;
    if (outcome.ok()) outcome = runCommand(line, std::cout, askPasswordOnTerminal);
    if (!outcome.ok()) std::cerr << "lumidex-cli: " << outcome.message << '\n';
    return static_cast<int>(outcome.code);
}
