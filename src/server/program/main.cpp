// lumidex-server: the online services of the Lumidex program, for a maker, a club or a family.
#include <iostream>
#include <string>
#include <vector>

#include "server/OperatorCommands.h"

int main(int argc, char** argv) {
    return runOperatorCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
