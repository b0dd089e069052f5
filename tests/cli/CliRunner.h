#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Runs the built lumidex-cli with its data folder inside the test's folder, so a resave
// never touches the real user's key file. Standard input is no terminal, as in a script;
// environment holds VAR=value words set for the run.
struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

inline CliRun runCli(const TempFolder& folder, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment = {}) {
    std::string command = "env -u LUMIDEX_PASSWORD XDG_DATA_HOME='" + (folder / "data").string() + "'";
    for (const std::string& e : environment) command += " '" + e + "'";
    command += " '" LUMIDEX_CLI "'";
    for (const std::string& a : args) command += " '" + a + "'";
    command += " </dev/null";
    const auto outFile = folder / "cli.out";
    const auto errFile = folder / "cli.err";
    command += " >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFileBytes(outFile);
    run.err = readFileBytes(errFile);
    return run;
}
