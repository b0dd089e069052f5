#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "catalogue/CoverPicture.h"
#include "catalogue/JpegCodec.h"

// Found by argument lookup, so failed comparisons show the size instead of raw bytes.
inline void PrintTo(const PictureSize& s, std::ostream* os) { *os << s.width << 'x' << s.height; }

// Pictures for the cover tests, made in code: a colour ramp so scaling has something to average.
inline CoverPicture rampPicture(int width, int height) {
    CoverPicture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = p.rgb.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 3;
            px[0] = static_cast<uint8_t>(x * 255 / width);
            px[1] = static_cast<uint8_t>(y * 255 / height);
            px[2] = 128;
        }
    return p;
}

inline std::vector<uint8_t> jpegOf(int width, int height) {
    return encodeJpeg(rampPicture(width, height), 90).value_or(std::vector<uint8_t>{});
}
