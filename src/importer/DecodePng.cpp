/*
 * Decodes a PNG from memory through libpng's simplified interface into packed RGB rows, with
 * transparent parts blended onto white.
 */
#include <png.h>

#include <cstring>

#include "importer/PictureDecoders.h"

std::optional<CoverPicture> decodePng(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    auto picture = whitePicture(image.width, image.height);
    if (!picture) {
        // A successful begin allocates state inside image, which must be freed when the read is
        // not finished.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, picture->rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}
