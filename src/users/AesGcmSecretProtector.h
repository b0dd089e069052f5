#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/SecretProtector.h"

// Protects remembered passwords with AES-256-GCM under a random key kept in a private
// file of the user (created on first use). The stored text is "$aesgcm1$" followed by
// the base64 of nonce, ciphertext and tag; '$' is a character no password holds.
class AesGcmSecretProtector final : public SecretProtector {
public:
    static constexpr std::string_view kMarker = "$aesgcm1$";

    explicit AesGcmSecretProtector(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

    bool isProtected(const TNString& stored) const override;
    std::optional<TNString> protect(const TNString& plain) override;
    std::optional<TNString> unprotect(const TNString& stored) override;

private:
    std::filesystem::path keyFile_;
};
