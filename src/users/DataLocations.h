#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What decides where the program keeps its users' data, gathered once so that nothing
// else reads the environment.
struct LocationEnvironment {
    std::filesystem::path programFolder;
    bool portable = false;  // flashdisk.dat says the data live beside the program
    // The variables as set; empty when unset. Relative values are ignored, as XDG asks.
    std::string xdgDataHome;
    std::string xdgConfigHome;
    std::string home;
};

// The environment of this process.
LocationEnvironment processEnvironment(std::filesystem::path programFolder, bool portable);

// Where the users file, the account folders and the registry stand-in lie. All paths are
// absolute (empty only when the environment gives no usable folder at all); nothing here
// touches the disk.
class DataLocations {
public:
    explicit DataLocations(LocationEnvironment environment);

    const std::filesystem::path& programFolder() const { return environment_.programFolder; }
    bool portable() const { return environment_.portable; }
    // The portable switch: the base folder follows at once.
    void setPortable(bool portable) { environment_.portable = portable; }

    // Portable: the program folder. Otherwise <data home>/Halvorn Group/Lumidex 1, or the
    // program folder when there is no data home.
    std::filesystem::path baseFolder() const;
    std::filesystem::path usersFolder() const;  // <base>/Users
    std::filesystem::path usersFile() const;    // <base>/Users/lmdx1.users.dat
    // <config home>/Halvorn Group: the user's own settings folder on this computer, also in
    // portable mode. Empty when there is no config home.
    std::filesystem::path configFolder() const;
    // <base>/lmdx1.key: the key that protects remembered passwords. In portable mode it stays
    // on the computer, in <config home>/Halvorn Group/lmdx1.key: beside the passwords on the
    // disk it would protect nothing, so a remembered password does not travel with the disk.
    std::filesystem::path secretKeyFile() const;

    // <base>/Users/lmdx1_<login>. Nothing for a name that could leave that folder (a users
    // file may hold anything), so only names of the log-in name characters are accepted.
    std::optional<std::filesystem::path> accountFolder(std::string_view login) const;

    // The registry key "Software\Halvorn Group\Lumidex 1[ [login]]" is the file
    // <config home>/Halvorn Group/Lumidex 1[ [login]].conf. Nothing without a config home
    // or for a name that accountFolder refuses.
    std::optional<std::filesystem::path> registryKeyFile(std::string_view login) const;

private:
    LocationEnvironment environment_;
};

// "Lumidex 1": product name and major version.
std::string productFolderName();

// Names of the account's files: "lmdx1." followed by the name.
std::string accountFileName(std::string_view name);
inline std::string catalogueFileName() { return accountFileName("lumidex.dtb"); }
inline std::string contactsFileName() { return accountFileName("kontakty.dat"); }
inline constexpr std::string_view kTemporaryFolderName = "Temp";
