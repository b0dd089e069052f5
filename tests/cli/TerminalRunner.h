#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Runs the built lumidex-cli on a pseudo-terminal, as a user at a terminal would: once the
// terminal shows prompt, answer is typed followed by Enter. All the terminal showed comes
// back with the exit code.
struct TerminalRun {
    int exitCode = -1;
    std::string shown;
};

namespace terminal_detail {

// Reads what the terminal shows until wanted appears (or, when empty, until the program
// has gone); false when a minute passes first.
inline bool readUntil(int terminal, std::string& shown, const std::string& wanted) {
    for (;;) {
        if (!wanted.empty() && shown.find(wanted) != std::string::npos) return true;
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 60000) <= 0) return false;
        char buffer[512];
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got <= 0) return wanted.empty();  // EIO: the program closed the terminal
        shown.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace terminal_detail

inline TerminalRun runCliOnTerminal(const TempFolder& folder, const std::vector<std::string>& args,
                                    const std::string& prompt, const std::string& answer) {
    const std::string dataHome = (folder / "data").string();
    std::vector<std::string> words = {LUMIDEX_CLI};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    TerminalRun run;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) return run;
    if (child == 0) {
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        unsetenv("LUMIDEX_PASSWORD");
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (terminal_detail::readUntil(terminal, run.shown, prompt)) {
        const std::string typed = answer + "\n";
        if (write(terminal, typed.data(), typed.size()) < 0) run.shown += "(typing failed)";
        terminal_detail::readUntil(terminal, run.shown, "");
    } else {
        kill(child, SIGKILL);
    }
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
