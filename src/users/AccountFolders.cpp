/*
 * Keeps the account list and the folders on disk in step: folders are made before the list is
 * loaded or saved, and an account leaves the list before its files are removed. Paths come from
 * DataLocations, and a refused or failed path ends the step early.
 */
#include "users/AccountFolders.h"

#include <array>
#include <string>
#include <system_error>

#include "core/FileHelpers.h"

namespace {

// The files an account may hold that go with it; the folder goes only when it is empty then.
constexpr std::array<std::string_view, 4> kAccountFiles = {"archiv.dat", "kontakty.dat", "setup.dat", "sms_log.txt"};

void removeAccountFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    // A missing file is no error here, and a file that cannot be removed does not stop the others.
    for (const auto name : kAccountFiles) std::filesystem::remove(folder / accountFileName(name), ec);
    // Removing a folder that is not empty fails, so files outside the list above survive along
    // with it.
    std::filesystem::remove(folder, ec);
}

}  // namespace

std::optional<std::filesystem::path> goToDataFolder(const DataLocations& locations, TNUzivatele& users,
                                                    bool wantDataFolder, bool loadUsers) {
    const auto usersFolder = locations.usersFolder();
    if (!makeFolderPath(usersFolder)) return std::nullopt;
    if (loadUsers && !users.loaded()) users.load(locations.usersFile());
    // Comes after loading, so the accounts in the file count before a default one is made.
    users.ensureDefaultAccount();
    if (!wantDataFolder) return usersFolder;
    const auto folder = locations.accountFolder(users.activeLogin());
    if (!folder || !makeFolderPath(*folder)) return std::nullopt;
    return folder;
}

bool saveUsers(const DataLocations& locations, TNUzivatele& users) {
    return makeFolderPath(locations.usersFolder()) && users.save(locations.usersFile());
}

bool deleteAccount(const DataLocations& locations, TNUzivatele& users, int32_t index) {
    if (!users.isValidIndex(index)) return false;
    // Copied, because the view points into the record that remove() takes away, and the folder is
    // looked up by this name afterwards.
    const std::string login(users.at(index).login.view());
    users.remove(index);
    // Deleting the last account must not leave the list empty; this call makes the default one
    // again.
    goToDataFolder(locations, users, false);
    if (const auto folder = locations.accountFolder(login)) removeAccountFiles(*folder);
    return true;
}
