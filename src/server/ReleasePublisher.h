#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/ServerStore.h"

struct PublishResult {
    std::string problem;    // empty when published
    std::string publicKey;  // the key's public half in hex, for the program's build
    size_t files = 0;
};

// Publishes every file below the folder as the update to the version: the manifest of their
// folders, names, sizes and SHA-256 is signed with the Ed25519 private key of the PEM file.
// The key is read for the signature only and never stored.
PublishResult publishRelease(ServerStore& store, int32_t version, const std::filesystem::path& folder,
                             const std::filesystem::path& privateKeyFile, int64_t now);
