#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "core/TNString.h"
#include "online/ServerChannel.h"

// TAktualizace's work: asks the server for the newest version's files and stages them; at
// shut-down a completely staged and verified update is installed.
namespace update {

struct Outcome {
    enum Kind { NoAnswer, ServerError, NotOffered, Failed, Downloaded };
    Kind kind = NoAnswer;
    TNString message;  // the server's "ErrorCode"
    int32_t version = 0;
};

// The staging folder of a version: "Update/<version>" in the program's folder.
std::filesystem::path stagingFolder(const std::filesystem::path& programFolder, int32_t version);

Outcome checkAndDownload(ServerChannel& channel, const std::filesystem::path& programFolder,
                         std::span<const uint8_t> publicKey, int32_t running, std::function<bool()> cancelled = {});

// Installs the newest staged update newer than the running version when its manifest still
// verifies and every file is complete; true when one was installed. Its manifest is then
// removed, so it is installed once.
bool installStaged(const std::filesystem::path& programFolder, std::span<const uint8_t> publicKey, int32_t running);

// The public half of the maker's update-signing key.
std::span<const uint8_t> makersPublicKey();

}  // namespace update
