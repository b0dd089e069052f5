#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard base64 (RFC 4648, with padding) for the text forms of verifiers and protected values.
namespace base64 {

std::string encode(std::span<const uint8_t> bytes);

// Nothing unless the text is exactly what encode() gives for some bytes: no line
// breaks, spaces, missing or extra padding or stray bits, so one value has one text.
std::optional<std::vector<uint8_t>> decode(std::string_view text);

}  // namespace base64
