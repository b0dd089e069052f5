#pragma once

#include "core/SecretProtector.h"

// For commands that only read: remembered passwords are neither created nor turned back,
// so looking at a file never creates the user's key file.
class NoSecretProtector final : public SecretProtector {
public:
    bool isProtected(const TNString&) const override { return false; }
    std::optional<TNString> protect(const TNString&) override { return std::nullopt; }
    std::optional<TNString> unprotect(const TNString&) override { return std::nullopt; }
};
