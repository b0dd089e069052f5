#pragma once

#include <string_view>

#include "core/FileOps.h"
#include "core/TNSetup.h"
#include "users/DataLocations.h"

// The values the program publishes under its registry key (the active account's key when
// a log-in name is given): where the program and the current files are, and the version.
// Written at shut-down, at log-out and when the proxy page is confirmed; false when the
// key cannot be written or a path cannot be held as Windows-1250 text.
bool writeRegistryValues(const DataLocations& locations, std::string_view login, const TNSetup& setup,
                         FileOps& ops = systemFileOps());

// Start-up and log-in: "SouborMediaList", "SouborKontakty" and "TypUkladani" from the key,
// or empty, empty and 0 when there is no key. True when the key exists.
bool readRegistryValues(const DataLocations& locations, std::string_view login, TNSetup& setup);

// "TypUkladani" (and the published "SavingType"): 1 for a portable installation, else 0.
int savingType(bool portable);
void storeSavingType(TNSetup& setup, bool portable);
