#pragma once

#include <cstdint>

#include "core/PasswordVerifier.h"

// Verifiers of PBKDF2-HMAC-SHA256 with a random 16-byte salt, as the text
// "$pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". The leading '$' is a
// character no password holds, which tells a verifier from the old plain form.
class Pbkdf2PasswordVerifier final : public PasswordVerifier {
public:
    static constexpr uint32_t kDefaultIterations = 600000;
    // Stored counts outside this range are taken as damage: too few would make a weak
    // verifier acceptable, too many would let a file stall the program.
    static constexpr uint32_t kMinIterations = 100000;
    static constexpr uint32_t kMaxIterations = 10000000;

    // The count that make() writes; a count outside the accepted range makes nothing.
    explicit Pbkdf2PasswordVerifier(uint32_t iterations = kDefaultIterations) : iterations_(iterations) {}

    bool matches(const TNString& password, const TNString& stored) const override;
    bool isVerifier(const TNString& stored) const override;
    TNString make(const TNString& password) const override;

private:
    uint32_t iterations_;
};
