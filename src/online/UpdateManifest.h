#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The signed list of an update's files. The server sends it as "update.manifest", with its
// Ed25519 signature in "update.manifest.sig". Text, one record a line, fields split by tabs:
//
//   LumidexUpdate<TAB>1
//   version<TAB>110
//   file<TAB>folder<TAB>name<TAB>size<TAB>sha256 in hex
//
// The folder "?" is the program's folder itself; "\" in a folder or name is a separator.
struct UpdateFile {
    std::string path;  // relative to the program's folder, "/"-separated, checked
    uint32_t size = 0;
    std::array<uint8_t, 32> sha256{};
};

struct UpdateManifest {
    static constexpr std::string_view kName = "update.manifest";
    static constexpr std::string_view kSignatureName = "update.manifest.sig";
    // Bounds what a manifest may ask for: no program file comes near them.
    static constexpr size_t kMaxText = 1024 * 1024;
    static constexpr size_t kMaxFiles = 10000;
    static constexpr uint32_t kMaxFileSize = 512u * 1024 * 1024;

    int32_t version = 0;
    std::vector<UpdateFile> files;

    // Nothing when anything in it is wrong: one bad entry refuses the whole update.
    static std::optional<UpdateManifest> read(std::string_view text);
    // The text read() reads back into this manifest: a file's folder is its path up to the
    // last "/", "?" for the program's folder itself.
    std::string text() const;

    // The version the server announced, and newer than the running one: never a downgrade.
    bool fits(int32_t announced, int32_t running) const { return version == announced && version > running; }
};

// The folder and the name joined into a path inside the program's folder: "\" becomes "/";
// nothing for an absolute path, a drive, a "." or ".." component, an empty name or a
// control character.
std::optional<std::string> updateTargetPath(std::string_view folder, std::string_view name);

// The Ed25519 signature of the message by the key's owner (OpenSSL).
bool signatureValid(std::span<const uint8_t> publicKey, std::string_view message, std::span<const uint8_t> signature);
