// lumidex-cli: looks into, exports and re-saves Lumidex data files without the program.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine line;
    Outcome outcome = parseCommandLine(args, line);
    if (outcome.ok()) outcome = runCommand(line, std::cout);
    if (!outcome.ok()) std::cerr << "lumidex-cli: " << outcome.message << '\n';
    return static_cast<int>(outcome.code);
}
