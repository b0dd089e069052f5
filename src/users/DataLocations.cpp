/*
 * Works out every path from one stored copy of the environment, by joining names and without
 * looking at the disk. Data paths grow from baseFolder() and settings paths from configFolder(),
 * so a change of the portable switch shows in the next call. An empty path means no usable folder,
 * and each step passes it on instead of joining to it.
 */
#include "users/DataLocations.h"

#include <cstdlib>

#include "core/AppIdentity.h"
#include "core/TextHelpers.h"
#include "users/LoginRules.h"
#include "users/TNUzivatele.h"

namespace {

constexpr std::string_view kMakerFolder = "Halvorn Group";
constexpr std::string_view kUsersFolder = "Users";

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // are then treated alike.
    return value ? value : "";
}

// An XDG folder from its variable, else from HOME; empty when neither is usable.
std::filesystem::path xdgFolder(const std::string& value, const std::string& home, std::string_view underHome) {
    const std::filesystem::path set(value);
    if (set.is_absolute()) return set;
    const std::filesystem::path homeFolder(home);
    if (homeFolder.is_absolute()) return homeFolder / underHome;
    return {};
}

// Guards every path built from a login: a name with a character outside the allowed set, or an
// empty one, gets no folder and no settings file.
bool isSafeLogin(std::string_view login) { return !login.empty() && !hasForeignCharacter(login, kLoginNameCharacters); }

}  // namespace

LocationEnvironment processEnvironment(std::filesystem::path programFolder, bool portable) {
    // The values are copied now, so later changes to the process environment have no effect on the
    // paths.
    return {std::move(programFolder), portable, variable("XDG_DATA_HOME"), variable("XDG_CONFIG_HOME"),
            variable("HOME")};
}

DataLocations::DataLocations(LocationEnvironment environment) : environment_(std::move(environment)) {}

std::filesystem::path DataLocations::baseFolder() const {
    if (environment_.portable) return environment_.programFolder;
    const auto dataHome = xdgFolder(environment_.xdgDataHome, environment_.home, ".local/share");
    if (dataHome.empty()) return environment_.programFolder;
    return dataHome / kMakerFolder / productFolderName();
}

std::filesystem::path DataLocations::usersFolder() const {
    const auto base = baseFolder();
    // Joining to an empty base would give the relative path "Users", which depends on the current
    // directory.
    return base.empty() ? base : base / kUsersFolder;
}

std::filesystem::path DataLocations::usersFile() const {
    const auto users = usersFolder();
    return users.empty() ? users : users / TNUzivatele::fileName();
}

std::filesystem::path DataLocations::configFolder() const {
    const auto configHome = xdgFolder(environment_.xdgConfigHome, environment_.home, ".config");
    return configHome.empty() ? configHome : configHome / kMakerFolder;
}

std::filesystem::path DataLocations::secretKeyFile() const {
    if (environment_.portable) {
        // There is no fall-back to the program folder here: without a config home the path is
        // empty, as the key must not land beside the data.
        const auto config = configFolder();
        return config.empty() ? config : config / accountFileName("key");
    }
    const auto base = baseFolder();
    return base.empty() ? base : base / accountFileName("key");
}

std::optional<std::filesystem::path> DataLocations::accountFolder(std::string_view login) const {
    const auto users = usersFolder();
    // Callers must expect nothing for a login read from a file, even when the account is in the
    // list.
    if (users.empty() || !isSafeLogin(login)) return std::nullopt;
    return users / (std::string(app::kProductCode) + "_" + std::string(login));
}

std::optional<std::filesystem::path> DataLocations::registryKeyFile(std::string_view login) const {
    const auto config = configFolder();
    if (config.empty()) return std::nullopt;
    std::string key = productFolderName();
    // An empty login is valid here and names the settings shared by the program, while "eva" gives
    // "Lumidex 1 [eva].conf". The brackets keep the two kinds of file apart.
    if (!login.empty()) {
        if (!isSafeLogin(login)) return std::nullopt;
        key += " [" + std::string(login) + "]";
    }
    return config / (key + ".conf");
}

std::string productFolderName() { return std::string(app::kProductName) + " " + std::to_string(app::kVersionMajor); }

std::string accountFileName(std::string_view name) { return std::string(app::kProductCode) + "." + std::string(name); }
