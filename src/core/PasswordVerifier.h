#pragma once

#include "core/TNString.h"

// Salted one-way verifiers of passwords, as catalogue files and accounts store them.
// A stored value without the verifier's marker is an old plain password.
class PasswordVerifier {
public:
    virtual ~PasswordVerifier() = default;
    // True when the password is the one the stored value stands for (verifier or plain form).
    virtual bool matches(const TNString& password, const TNString& stored) const = 0;
    // True when the stored value is a verifier rather than the old plain form.
    virtual bool isVerifier(const TNString& stored) const = 0;
    // A fresh verifier of the password (new salt each time); empty when it cannot be made.
    virtual TNString make(const TNString& password) const = 0;
};
