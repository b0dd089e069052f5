/*
 * Carries the file paths and the saving type between the setup and the account's registry key
 * file. writeRegistryValues publishes them together with the folders and the version;
 * readRegistryValues brings three of them back into the setup. The constants pair each setting
 * with its differently named value in the key, and both directions must use the same pairs.
 */
#include "users/RegistryValues.h"

#include <cstdio>
#include <optional>

#include "core/AppIdentity.h"
#include "core/PathText.h"
#include "users/RegistryKey.h"

namespace {

constexpr std::string_view kCatalogueSetting = "SouborMediaList";
constexpr std::string_view kContactsSetting = "SouborKontakty";
constexpr std::string_view kSavingTypeSetting = "TypUkladani";

constexpr std::string_view kCatalogueValue = "MediaListFile";
constexpr std::string_view kContactsValue = "ContactsFile";
constexpr std::string_view kSavingTypeValue = "SavingType";

TNString appFullName() {
    char text[64];
    // The minor version is padded to two digits, so 3 and 5 would end in "3.05". Text beyond 63
    // characters is cut off.
    std::snprintf(text, sizeof text, "%s %d.%02d", std::string(app::kProductName).c_str(), app::kVersionMajor,
                  app::kVersionMinor);
    return TNString(text);
}

}  // namespace

int savingType(bool portable) { return portable ? 1 : 0; }

void storeSavingType(TNSetup& setup, bool portable) {
    setup.setInt(kSavingTypeSetting, savingType(portable), setupType::SmallInt);
}

bool writeRegistryValues(const DataLocations& locations, std::string_view login, const TNSetup& setup, FileOps& ops) {
    const auto file = locations.registryKeyFile(login);
    // The trailing separator is part of "AppFolder".
    const auto appFolder = fromPath(locations.programFolder() / "");
    // Where the users' data really lie, which is the program folder only when portable.
    const auto dataFolder = fromPath(locations.usersFolder());
    // Every path is settled before the key is opened, so a failure here leaves the file as it was.
    if (!file || !appFolder || !dataFolder) return false;
    // Starting from the existing key preserves values that are not set below, since save() writes
    // the whole list.
    RegistryKey key = RegistryKey::openOrCreate(*file);
    key.setText("AppFolder", *appFolder);
    key.setText("DataFolder", *dataFolder);
    key.setText("AppFullName", appFullName());
    key.setInteger("Version", app::kVersionMajor);
    key.setInteger("VersionRelease", app::kVersionMinor);
    key.setText(kCatalogueValue, setup.getText(kCatalogueSetting));
    key.setText(kContactsValue, setup.getText(kContactsSetting));
    // The saving type comes from the locations, not from the setup, so a stale setting is never
    // published.
    key.setInteger(kSavingTypeValue, savingType(locations.portable()));
    return key.save(ops);
}

bool readRegistryValues(const DataLocations& locations, std::string_view login, TNSetup& setup) {
    const auto file = locations.registryKeyFile(login);
    const auto key = file ? RegistryKey::open(*file) : std::nullopt;
    // A missing key and a missing value both become empty text. The settings are therefore
    // overwritten in every case, and paths of a previously active account cannot linger.
    const auto text = [&key](std::string_view name) { return key ? key->text(name).value_or(TNString()) : TNString(); };
    setup.setText(kCatalogueSetting, text(kCatalogueValue), setupType::Text);
    setup.setText(kContactsSetting, text(kContactsValue), setupType::Text);
    setup.setInt(kSavingTypeSetting, key ? key->integer(kSavingTypeValue).value_or(0) : 0, setupType::SmallInt);
    return key.has_value();
}
