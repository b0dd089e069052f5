#pragma once

#include <string>
#include <string_view>

#include "core/TNString.h"

// The maker's server is a setting, so that a test can point the program at its own server.
// Plain http is accepted only for this computer: everything else must be https.
namespace serverAddress {

inline constexpr std::string_view kSetting = "AdresaServeru";

// "https://" and the product's host.
std::string defaultAddress();

// An http(s) address without user name, query or fragment; http only for a loopback host.
bool acceptable(std::string_view address);

// The setting when it is acceptable (without a trailing "/"), else the default address.
std::string effective(const TNString& setting);

}  // namespace serverAddress
