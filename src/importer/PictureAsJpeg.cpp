/*
 * Turns a picture's bytes into JPEG bytes: pictureAsJpeg copies data that opens like a JPEG
 * unchanged, while for the rest decoded picks a decoder by the first bytes and encodeJpeg packs
 * the resulting pixels; a failure at either step gives nothing.
 */
#include "importer/PictureAsJpeg.h"

#include "catalogue/JpegCodec.h"
#include "importer/PictureDecoders.h"

namespace {

constexpr int kQuality = 90;

std::optional<CoverPicture> decoded(std::string_view picture) {
    if (picture.starts_with("\x89PNG\r\n\x1A\n")) return decodePng(picture);
    if (picture.starts_with("GIF87a") || picture.starts_with("GIF89a")) return decodeGif(picture);
    if (picture.starts_with("RIFF") && picture.substr(8, 4) == "WEBP") return decodeWebp(picture);
    if (picture.starts_with("BM")) return decodeBmp(picture);
    return std::nullopt;
}

}  // namespace

std::optional<CoverPicture> whitePicture(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || uint64_t(width) * uint64_t(height) > kMaxJpegPixels) return std::nullopt;
    CoverPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    // Three bytes a pixel, each at 255 for white: a picture of 2 by 3 pixels takes 18 bytes.
    picture.rgb.assign(size_t(width) * size_t(height) * 3, 255);
    return picture;
}

std::optional<std::string> pictureAsJpeg(std::string_view picture) {
    if (picture.starts_with("\xFF\xD8\xFF")) return std::string(picture);
    const auto pixels = decoded(picture);
    if (!pixels) return std::nullopt;
    const auto jpeg = encodeJpeg(*pixels, kQuality);
    if (!jpeg) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(jpeg->data()), jpeg->size());
}
