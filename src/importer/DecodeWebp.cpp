/*
 * Decodes a WebP image to RGBA and blends it onto white, as the picture itself has no alpha
 * channel.
 */
#include <webp/decode.h>

#include "importer/PictureDecoders.h"

std::optional<CoverPicture> decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) return std::nullopt;
    auto picture = whitePicture(width, height);
    if (!picture) return std::nullopt;
    // Three bytes a pixel become four: 12 bytes of RGB need 16 here.
    std::vector<uint8_t> rgba(picture->rgb.size() / 3 * 4);
    if (!WebPDecodeRGBAInto(data, bytes.size(), rgba.data(), rgba.size(), width * 4)) return std::nullopt;
    // Transparent parts on the picture's white.
    for (size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
        // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 32385 + 127) / 255
        // = 127.
        const unsigned alpha = rgba[pixel * 4 + 3];
        for (size_t c = 0; c < 3; ++c)
            picture->rgb[pixel * 3 + c] =
                static_cast<uint8_t>((rgba[pixel * 4 + c] * alpha + 255 * (255 - alpha) + 127) / 255);
    }
    return picture;
}
