#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/CoverPicture.h"

// JPEG in memory through libjpeg-turbo. Damaged or hostile data is a failed result: the
// library's errors never end the process, and a picture is refused before anything is
// allocated for it when its pixels would exceed the limit.

inline constexpr uint64_t kMaxJpegPixels = 100'000'000;

// The width and height the header declares, or nothing when there is no readable header.
std::optional<PictureSize> jpegSize(std::span<const uint8_t> jpeg);

// Decodes to RGB. The library reduces the picture while decoding (by 1/8 to 8/8) as far as
// it stays at least atLeast in both sides, so a picture meant for a thumbnail never exists
// at full size; pass the declared size for the full picture.
std::optional<CoverPicture> decodeJpeg(std::span<const uint8_t> jpeg, PictureSize atLeast,
                                       uint64_t maxPixels = kMaxJpegPixels);

// Nothing for an empty or inconsistent picture, a quality outside 1..100, or when memory runs out.
std::optional<std::vector<uint8_t>> encodeJpeg(const CoverPicture& picture, int quality);
