/*
 * Turns a password into marked text and back: protect() seals it, encodes the bytes and puts the
 * marker in front, and unprotect() undoes these steps in reverse. Both pass the marker as
 * associated text.
 */
#include "users/AesGcmSecretProtector.h"

#include <string>

#include "users/AesGcm.h"
#include "users/Base64.h"
#include "users/ProtectorKey.h"

bool AesGcmSecretProtector::isProtected(const TNString& stored) const { return stored.view().starts_with(kMarker); }

std::optional<TNString> AesGcmSecretProtector::protect(const TNString& plain) {
    const auto key = readOrCreateKeyFile(keyFile_);
    if (!key) return std::nullopt;
    // The marker is authenticated too, so a value cannot be passed off under another form.
    const auto sealed = aes_gcm::seal(*key, plain.view(), kMarker);
    if (!sealed) return std::nullopt;
    return TNString(std::string(kMarker) + base64::encode(*sealed));
}

std::optional<TNString> AesGcmSecretProtector::unprotect(const TNString& stored) {
    if (!isProtected(stored)) return std::nullopt;
    const auto sealed = base64::decode(stored.view().substr(kMarker.size()));
    if (!sealed) return std::nullopt;
    // Only reads the key: a newly made one could not open a value sealed under the old one.
    const auto key = readKeyFile(keyFile_);
    if (!key) return std::nullopt;
    return aes_gcm::open(*key, *sealed, kMarker);
}
