#pragma once

#include <memory>

#include "cli/StderrPlatform.h"
#include "core/Clock.h"
#include "core/SecretProtector.h"
#include "core/TNCommon.h"
#include "users/Pbkdf2PasswordVerifier.h"

// What the model objects need while the tool runs; one per run.
struct CliServices {
    // Only saving touches remembered passwords: without it, the protector neither protects
    // nor unprotects, so looking at a file never creates the user's key file.
    explicit CliServices(bool protectSecrets);

    SystemClock clock;
    StderrPlatform platform;
    TNCommon common{clock, platform};
    Pbkdf2PasswordVerifier verifier;
    std::unique_ptr<SecretProtector> protector;
};
