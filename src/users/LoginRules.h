#pragma once

#include <optional>
#include <string_view>

#include "core/TNString.h"

// What the account pages accept as log-in names and passwords. Each check gives nothing
// when the input passes, or the message to show (titled "Chyba", error icon) and the box
// that gets the focus.
enum class RefusedBox { First, Second };

struct InputRefusal {
    TNString message;
    RefusedBox box = RefusedBox::First;
};

inline constexpr int kMinLoginNameLength = 3;
inline constexpr int kMaxLoginNameLength = 128;
inline constexpr int kMinPasswordLength = 3;
inline constexpr int kMaxPasswordLength = 35;

inline constexpr std::string_view kLoginNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
inline constexpr std::string_view kPasswordCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::optional<InputRefusal> checkLoginName(std::string_view name);

// A single password box (log-in, verifying the current password).
std::optional<InputRefusal> checkPassword(std::string_view password);
// "Heslo:" and "Heslo (znovu):" of a new account.
std::optional<InputRefusal> checkPasswordPair(std::string_view first, std::string_view second);
// "Nové heslo:" and "Nové heslo (znovu):" when the password changes.
std::optional<InputRefusal> checkNewPasswordPair(std::string_view first, std::string_view second);
