#pragma once

#include <optional>

#include "core/TNString.h"

// Turns a password the user asked to remember into a form that only this user on this
// computer can turn back, and tells that form apart from an older plain value.
class SecretProtector {
public:
    virtual ~SecretProtector() = default;
    virtual bool isProtected(const TNString& stored) const = 0;
    // Nothing when the password cannot be protected now.
    virtual std::optional<TNString> protect(const TNString& plain) = 0;
    // Nothing when the stored form cannot be turned back (another user's, damaged).
    virtual std::optional<TNString> unprotect(const TNString& stored) = 0;
};
