#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct PictureSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// A decoded picture: rows top to bottom, three bytes (red, green, blue) per pixel.
struct CoverPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    PictureSize size() const { return {width, height}; }
};

// A picture built from a cover's thumbnail and the thumbnail it was built from, so a
// changed thumbnail is never drawn from a stale picture. A null picture that was tried
// means the thumbnail could not be decoded; it is not tried (and reported) again.
struct BuiltCoverPicture {
    bool tried = false;
    size_t thumbnailHash = 0;
    std::shared_ptr<const CoverPicture> picture;
};

// What a cover builds from its thumbnail when first drawn. It follows from the thumbnail,
// so it takes no part in comparing or storing a cover. The pictures never change once built,
// which lets copies of a cover share them.
struct CoverPictureCache {
    BuiltCoverPicture preview;  // 135 pixels on the longer side
    BuiltCoverPicture list;     // 40 pixels on the longer side

    friend bool operator==(const CoverPictureCache&, const CoverPictureCache&) { return true; }
};
