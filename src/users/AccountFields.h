#pragma once

#include <tuple>

#include "core/FieldTable.h"
#include "users/TNUzivatel.h"

// Every field of an account in the order of the users file. Adding a field here adds it to the
// file and the dump.
namespace account_fields {

using fields::field;
using enum fields::Stored;
using A = TNUzivatel;

inline constexpr auto kAccount = std::tuple{
    field<Text8>(&A::login, {.dump = "login", .caption = "Uživatelské jméno"}),
    field<Text8>(&A::displayName, {.dump = "displayName", .caption = "Jméno nebo přezdívka"}),
    // A verifier (version 1: the password itself); the dump tells only whether there is one.
    field<Text8>(&A::password, {.dump = "hasPassword", .caption = "Heslo", .secret = true}),
    field<Text8>(&A::reminder, {.dump = "reminder", .caption = "Návodný text"}),
    field<Flag>(&A::rememberPassword, {.dump = "rememberPassword", .caption = "Pamatovat heslo"}),
    field<Flag>(&A::autoLogin, {.dump = "autoLogin", .caption = "Přihlašovat automaticky"}),
    field<Text16>(&A::rememberedPassword, {.caption = "Zapamatované heslo", .since = 2}),
};

}  // namespace account_fields
