#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cli/StderrPlatform.h"
#include "core/Clock.h"
#include "core/SecretProtector.h"
#include "core/TNCommon.h"
#include "users/Pbkdf2PasswordVerifier.h"

// Asks the user for the password of the named file; nothing when no one can be asked.
using PasswordAsker = std::function<std::optional<std::string>(const std::string& file)>;

// What the model objects need while the tool runs; one per run.
struct CliServices {
    // Only saving touches remembered passwords: without it, the protector neither protects
    // nor unprotects, so looking at a file never creates the user's key file.
    CliServices(bool protectSecrets, PasswordAsker askPassword);

    SystemClock clock;
    StderrPlatform platform;
    TNCommon common{clock, platform};
    Pbkdf2PasswordVerifier verifier;
    std::unique_ptr<SecretProtector> protector;
    PasswordAsker askPassword;
};
