#pragma once

#include "core/TNString.h"

// One local account.
struct TNUzivatel {
    TNString login;        // "Uživatelské jméno", lower case
    TNString displayName;  // "Jméno nebo přezdívka"
    // Salted verifier of the password; empty when the account has none. Holds the plain
    // password only between reading an old file and the next save.
    TNString password;
    TNString reminder;  // "Návodný text"
    bool rememberPassword = false;
    bool autoLogin = true;
    // The remembered password in protected form (or an older plain value until the next
    // save); empty unless rememberPassword is on.
    TNString rememberedPassword;

    friend bool operator==(const TNUzivatel&, const TNUzivatel&) = default;
};
