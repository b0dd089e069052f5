#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/TNString.h"
#include "users/ProtectorKey.h"

// AES-256-GCM sealing of short secrets. A sealed value is nonce | ciphertext | tag, with a
// fresh random nonce each time; the associated text is authenticated but not stored.
namespace aes_gcm {

inline constexpr size_t kNonceSize = 12;
inline constexpr size_t kTagSize = 16;

// Nothing when the cipher or the random source fails.
std::optional<std::vector<uint8_t>> seal(const ProtectorKey& key, std::string_view plain, std::string_view associated);

// Nothing when the value was not sealed with this key and associated text, or was altered.
std::optional<TNString> open(const ProtectorKey& key, std::span<const uint8_t> sealed, std::string_view associated);

}  // namespace aes_gcm
