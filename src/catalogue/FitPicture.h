#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "catalogue/CoverPicture.h"

// Fitting a picture into a square of `side` pixels, keeping its proportions.

// The longer side becomes `side`; the shorter one is side * shorter / longer, computed in
// single precision and truncated, as cover thumbnails have always been sized. It never
// exceeds `side` and never falls below one pixel.
PictureSize fittedSize(PictureSize source, int side);

// Stretches the picture to the size by area averaging: every target pixel is the mean of the
// source area it covers, so a large reduction keeps detail instead of skipping rows.
// Nothing for an empty picture or size, or when memory runs out.
std::optional<CoverPicture> scalePicture(const CoverPicture& source, PictureSize size);

// Decodes JPEG bytes straight to the fitted size; nothing when they are not a usable JPEG.
std::optional<CoverPicture> decodeFitted(std::span<const uint8_t> jpeg, int side);
