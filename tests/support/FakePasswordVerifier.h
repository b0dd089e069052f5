#pragma once

#include <string>

#include "core/PasswordVerifier.h"

// A stand-in with the real one's contract: verifiers start with '$' (which no password
// holds) and differ between two calls for the same password.
class FakePasswordVerifier : public PasswordVerifier {
public:
    bool matches(const TNString& password, const TNString& stored) const override {
        if (!isVerifier(stored)) return password == stored;
        const std::string s(stored.view());
        return s.substr(s.find(':') + 1) == password.view();
    }
    bool isVerifier(const TNString& stored) const override { return stored.length() > 0 && stored[0] == '$'; }
    TNString make(const TNString& password) const override {
        return TNString("$" + std::to_string(++salt_) + ":" + std::string(password.view()));
    }

private:
    mutable int salt_ = 0;
};
