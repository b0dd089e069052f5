#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "users/DataLocations.h"
#include "users/TNUzivatele.h"

// Makes the base and Users folders, loads the users file when it has not been loaded and
// loading is wanted, and makes the default account when there is none. With the data
// folder wanted, makes the active account's folder too. Returns the folder reached (the
// Users folder or the account's folder); nothing when a folder cannot be made or no
// account is active.
std::optional<std::filesystem::path> goToDataFolder(const DataLocations& locations, TNUzivatele& users,
                                                    bool wantDataFolder, bool loadUsers = true);

// Saves the users file into the Users folder, making it when missing.
bool saveUsers(const DataLocations& locations, TNUzivatele& users);

// Removes the account from the list, then the account's own files from its folder and the
// folder itself when nothing else is left in it. False for an index that names no account.
bool deleteAccount(const DataLocations& locations, TNUzivatele& users, int32_t index);
