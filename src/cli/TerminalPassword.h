#pragma once

#include <optional>
#include <string>

// Asks for the password of file on the terminal, without echo. Nothing when standard input
// is no terminal (a script or a pipe), so that nothing waits for an answer no one gives.
std::optional<std::string> askPasswordOnTerminal(const std::string& file);
