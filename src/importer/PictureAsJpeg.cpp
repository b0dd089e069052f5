#include "importer/PictureAsJpeg.h"

#include <png.h>

#include <cstring>
#include <span>

#include "catalogue/CoverPicture.h"
#include "catalogue/JpegCodec.h"

namespace {

constexpr int kQuality = 90;

std::optional<std::string> encoded(const CoverPicture& picture) {
    const auto jpeg = encodeJpeg(picture, kQuality);
    if (!jpeg) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(jpeg->data()), jpeg->size());
}

std::optional<CoverPicture> decodePng(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (uint64_t{image.width} * image.height > kMaxJpegPixels || image.width == 0 || image.height == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    CoverPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // Transparent parts on white, as the pictures are shown.
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, picture.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

uint32_t littleEndian(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Uncompressed BMP of 24 or 32 bits a pixel, the kind every program writes.
std::optional<CoverPicture> decodeBmp(std::string_view bytes) {
    if (bytes.size() < 54) return std::nullopt;
    const uint32_t offset = littleEndian(bytes, 10, 4);
    const auto width = static_cast<int32_t>(littleEndian(bytes, 18, 4));
    const auto rawHeight = static_cast<int32_t>(littleEndian(bytes, 22, 4));
    const uint32_t bits = littleEndian(bytes, 28, 2);
    const uint32_t compression = littleEndian(bytes, 30, 4);
    const bool topDown = rawHeight < 0;
    const int64_t height = topDown ? -int64_t{rawHeight} : rawHeight;
    if (width <= 0 || height <= 0 || (bits != 24 && bits != 32) || (compression != 0 && compression != 3) ||
        uint64_t(width) * uint64_t(height) > kMaxJpegPixels)
        return std::nullopt;
    const size_t pixelBytes = bits / 8;
    const size_t stride = (size_t(width) * pixelBytes + 3) / 4 * 4;
    if (offset > bytes.size() || stride * size_t(height) > bytes.size() - offset) return std::nullopt;
    CoverPicture picture;
    picture.width = width;
    picture.height = static_cast<int>(height);
    picture.rgb.resize(size_t(width) * size_t(height) * 3);
    for (int64_t y = 0; y < height; ++y) {
        const size_t row = offset + stride * size_t(topDown ? y : height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            const size_t from = row + size_t(x) * pixelBytes;
            uint8_t* to = &picture.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            to[0] = static_cast<uint8_t>(bytes[from + 2]);
            to[1] = static_cast<uint8_t>(bytes[from + 1]);
            to[2] = static_cast<uint8_t>(bytes[from]);
        }
    }
    return picture;
}

}  // namespace

std::optional<std::string> pictureAsJpeg(std::string_view picture) {
    if (picture.starts_with("\xFF\xD8\xFF")) return std::string(picture);
    std::optional<CoverPicture> decoded;
    if (picture.starts_with("\x89PNG\r\n\x1A\n"))
        decoded = decodePng(picture);
    else if (picture.starts_with("BM"))
        decoded = decodeBmp(picture);
    if (!decoded) return std::nullopt;
    return encoded(*decoded);
}
