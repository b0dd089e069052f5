#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/CoverPicture.h"
#include "core/TNString.h"

// Made-up cover art for generated catalogues: a coloured gradient with a simple motif (a sun
// over a horizon, stripes, rings, mountains, dots, a diamond, waves or a framed title block)
// and a plain title band, so lists and previews show pictures that decode like real ones.

inline constexpr int kCoverDesigns = 8;

// Design 0..kCoverDesigns-1 (others wrap); the variant picks the colours and placement, so
// the same design and variant paint the same picture at every size.
CoverPicture paintCoverArt(int design, uint32_t variant, PictureSize size);

// The size of a picture of that kind with `side` pixels on its longer side: music square,
// films and books portrait.
PictureSize coverArtSize(int32_t typ, int side);

// The picture as a stored thumbnail: JPEG at the thumbnail quality. Empty when encoding fails.
TNString jpegBytes(const CoverPicture& picture);

// One thumbnail of every design for one generator run, alternately square and portrait.
std::vector<TNString> coverThumbnails(uint32_t seed);
