#include "cli/CliServices.h"

#include "cli/NoSecretProtector.h"
#include "users/AesGcmSecretProtector.h"
#include "users/DataLocations.h"

CliServices::CliServices(bool protectSecrets, PasswordAsker ask) : askPassword(std::move(ask)) {
    if (!protectSecrets) {
        protector = std::make_unique<NoSecretProtector>();
        return;
    }
    // The tool is never installed in portable mode: its key is the user's data folder's.
    const DataLocations locations(processEnvironment(common.programFolder(), false));
    protector = std::make_unique<AesGcmSecretProtector>(locations.secretKeyFile());
}
