#include "cli/TerminalPassword.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace {

termios savedMode;

// Ctrl+C during the question must not leave the terminal without echo.
extern "C" void restoreAndStop(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

std::optional<std::string> askPasswordOnTerminal(const std::string& file) {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedMode) != 0) return std::nullopt;
    termios silent = savedMode;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    const auto previousInterrupt = std::signal(SIGINT, restoreAndStop);
    const auto previousTerminate = std::signal(SIGTERM, restoreAndStop);
    // Echo goes off before the question, so that an answer typed at once is not shown.
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // One write: an answer typed as soon as the question starts must not split it.
    std::cerr << ("Password for " + file + ": ") << std::flush;

    std::string password;
    const bool read = static_cast<bool>(std::getline(std::cin, password));

    tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
    if (!read) return std::nullopt;
    return password;
}
