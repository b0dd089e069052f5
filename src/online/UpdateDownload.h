#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "online/ServerChannel.h"
#include "online/UpdateManifest.h"

// Downloads an announced update into the staging folder: first the manifest and its
// signature, which must verify with the program's public key and announce exactly the
// offered version, newer than the running one; then every file the manifest lists, in
// chunks of at most 64 KiB whose "Data" are base64, resuming from the bytes already staged.
class UpdateDownload {
public:
    static constexpr std::chrono::milliseconds kChunkTimeout{60'000};
    static constexpr std::chrono::milliseconds kRetryPause{700};
    // Chunks that bring no answer before the download gives up for this run.
    static constexpr int kMaxFailedChunks = 20;

    UpdateDownload(ServerChannel& channel, std::filesystem::path stagingFolder, std::span<const uint8_t> publicKey,
                   std::function<bool()> cancelled = {})
        : channel_(channel),
          staging_(std::move(stagingFolder)),
          publicKey_(publicKey.begin(), publicKey.end()),
          cancelled_(std::move(cancelled)) {}

    // The verified manifest with every file staged and checked, or nothing. The server's
    // file list must name the manifest and its signature.
    std::optional<UpdateManifest> run(int32_t announced, int32_t running, const std::vector<std::string>& fileList);

private:
    // Brings the staged file to its size; the size is taken from the server when not known
    // yet, up to the bound.
    bool fetch(const std::string& name, int32_t version, std::optional<uint32_t> size, uint32_t bound);

    ServerChannel& channel_;
    std::filesystem::path staging_;
    std::vector<uint8_t> publicKey_;
    std::function<bool()> cancelled_;
};

// The server's list "a.exe;data\b.dat;": the names before each ";".
std::vector<std::string> splitFileList(std::string_view list);
