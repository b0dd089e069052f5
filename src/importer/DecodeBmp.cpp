/*
 * Decodes a BMP held in memory into top-down RGB rows. The header gives the size, the pixel layout
 * and where the pixels start; the whole pixel area is checked against the input before the copy
 * begins.
 */
#include <cstdint>

#include "importer/PictureDecoders.h"

namespace {

uint32_t littleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    // Goes from the last byte to the first, as the last is the most significant: 36 00 00 00 in
    // hex gives 54.
    for (size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

// Uncompressed BMP of 24 or 32 bits a pixel, the kind every program writes.
std::optional<CoverPicture> decodeBmp(std::string_view bytes) {
    // The header fields read below end by byte 34, so this check covers them all.
    if (bytes.size() < 54) return std::nullopt;
    const uint32_t offset = littleEndian(bytes, 10, 4);
    const auto width = static_cast<int32_t>(littleEndian(bytes, 18, 4));
    const auto rawHeight = static_cast<int32_t>(littleEndian(bytes, 22, 4));
    const uint32_t bits = littleEndian(bytes, 28, 2);
    const uint32_t compression = littleEndian(bytes, 30, 4);
    const bool topDown = rawHeight < 0;
    // A negative height marks rows stored from the top. Negating in 64 bits keeps the lowest
    // 32-bit value from overflowing.
    const int64_t height = topDown ? -int64_t{rawHeight} : rawHeight;
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3)) return std::nullopt;
    auto picture = whitePicture(width, height);
    if (!picture) return std::nullopt;
    const size_t pixelBytes = bits / 8;
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and occupy 12.
    const size_t stride = (size_t(width) * pixelBytes + 3) / 4 * 4;
    // The offset is compared first, so the subtraction cannot wrap around.
    if (offset > bytes.size() || stride * size_t(height) > bytes.size() - offset) return std::nullopt;
    for (int64_t y = 0; y < height; ++y) {
        const size_t row = offset + stride * size_t(topDown ? y : height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            const size_t from = row + size_t(x) * pixelBytes;
            uint8_t* to = &picture->rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            // Pixels are stored blue, green, red; the fourth byte of a 32-bit pixel is ignored.
            to[0] = static_cast<uint8_t>(bytes[from + 2]);
            to[1] = static_cast<uint8_t>(bytes[from + 1]);
            to[2] = static_cast<uint8_t>(bytes[from]);
        }
    }
    return picture;
}
