#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Runs the built lumidex-cli with its data folder inside the test's folder, so a resave
// never touches the real user's key file.
struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

inline CliRun runCli(const TempFolder& folder, const std::vector<std::string>& args) {
    std::string command = "XDG_DATA_HOME='" + (folder / "data").string() + "' '" LUMIDEX_CLI "'";
    for (const std::string& a : args) command += " '" + a + "'";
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
