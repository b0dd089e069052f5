#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

// The per-user key of remembered passwords; wiped from memory when dropped.
class ProtectorKey {
public:
    static constexpr size_t kSize = 32;

    ProtectorKey() = default;
    ProtectorKey(const ProtectorKey&) = default;
    ProtectorKey& operator=(const ProtectorKey&) = default;
    ~ProtectorKey();

    // Nothing when no random key can be had.
    static std::optional<ProtectorKey> random();

    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }

private:
    std::array<uint8_t, kSize> bytes_{};
};

// The key kept in the file: a regular file of this user holding exactly the key's bytes.
// A file that others may read is made private (0600) before use; one that cannot be is
// refused. Nothing when there is no such file.
std::optional<ProtectorKey> readKeyFile(const std::filesystem::path& path);

// As readKeyFile, but when there is no file at all a fresh key is stored there first,
// created private and put in place atomically; when another process creates it at the
// same moment, its key is the one used. A file that exists but is unusable is never replaced.
std::optional<ProtectorKey> readOrCreateKeyFile(const std::filesystem::path& path);
