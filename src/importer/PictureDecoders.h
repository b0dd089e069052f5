#pragma once

#include <optional>
#include <string_view>

#include "catalogue/CoverPicture.h"

// Decoders of the picture formats collections bring covers in. Each gives the picture's
// pixels, transparent ones on white as covers are shown; nothing for damaged data or a
// picture of more pixels than a cover may have.
std::optional<CoverPicture> decodePng(std::string_view bytes);
std::optional<CoverPicture> decodeBmp(std::string_view bytes);
// The first frame of an animation.
std::optional<CoverPicture> decodeGif(std::string_view bytes);
std::optional<CoverPicture> decodeWebp(std::string_view bytes);

// A picture of the size, all white; nothing for an empty size or one over the cover limit.
std::optional<CoverPicture> whitePicture(int64_t width, int64_t height);
