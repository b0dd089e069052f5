#pragma once

#include <string>

// Exit codes of lumidex-cli; scripts tell the failures apart by them.
enum class ExitCode : int {
    Ok = 0,
    Usage = 1,
    Unreadable = 2,   // missing or unreadable input
    UnknownKind = 3,  // not a Lumidex data file, or a version this program does not know
    Damaged = 4,
    WrongPassword = 5,
    WriteFailed = 6,
    Refused = 7,  // an import found rows the catalogue cannot hold
};

// The result of a command step: success, or the exit code with the message for stderr.
struct Outcome {
    ExitCode code = ExitCode::Ok;
    std::string message;

    bool ok() const { return code == ExitCode::Ok; }
    static Outcome success() { return {}; }
    static Outcome failure(ExitCode c, std::string text) { return {c, std::move(text)}; }
};
