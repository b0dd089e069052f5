/*
 * Builds small pictures in memory as PNG, BMP, GIF and WebP and checks that they come back as the
 * right pixels, as a JPEG and as a cover on disk. The helpers share one size and one main colour,
 * so the expected pixels from pixelsOf serve several formats. Decoders are compared exactly, the
 * way through JPEG only within a tolerance. Truncated pictures and pictures with false sizes must
 * give no JPEG at all.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <webp/encode.h>

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/JpegCodec.h"
#include "importer/ImportFixture.h"
#include "importer/ImportedCovers.h"
#include "importer/PictureAsJpeg.h"
#include "importer/PictureDecoders.h"
#include "support/TempFolder.h"

namespace {

// A width of 6 gives BMP rows of 18 bytes, which need padding, and a height of 4 leaves one
// interlacing pass of a GIF without rows.
constexpr int kWidth = 6;
constexpr int kHeight = 4;

// A picture of one colour, red 200, green 100, blue 50.
std::string png() {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kWidth * kHeight; ++i) pixels.insert(pixels.end(), {200, 100, 50});
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With null memory libpng only works out the size; the second call writes into a string of
    // that length.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    return bytes;
}

std::string bmp() {
    const auto le = [](std::string& s, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // BMP rows are padded to a multiple of four bytes: 18 becomes (18 + 3) / 4 * 4 = 20.
    const uint32_t stride = (kWidth * 3 + 3) / 4 * 4;
    std::string s = "BM";
    // The two headers take 14 + 40 = 54 bytes and the four rows 80, so the file size written is
    // 134.
    le(s, 54 + stride * kHeight, 4);
    le(s, 0, 4);
    le(s, 54, 4);
    le(s, 40, 4);
    le(s, kWidth, 4);
    // A positive height means that rows run from the bottom up, which cannot show in a picture of
    // one colour.
    le(s, kHeight, 4);
    le(s, 1, 2);
    le(s, 24, 2);
    for (int i = 0; i < 6; ++i) le(s, 0, 4);
    for (int y = 0; y < kHeight; ++y) {
        // BMP stores blue first, then green and red.
        for (int x = 0; x < kWidth; ++x) s += std::string{char(50), char(100), char(200)};
        s.append(stride - kWidth * 3, '\0');
    }
    return s;
}

// Rows of colour indexes; 0 is red 200, green 100, blue 50; 1 is black.
using Indexes = std::vector<std::vector<int>>;
constexpr uint8_t kColours[2][3] = {{200, 100, 50}, {0, 0, 0}};

Indexes solid() { return Indexes(kHeight, std::vector<int>(kWidth, 0)); }

// Index 1 on the odd rows, so rows read out of their interlaced order show.
Indexes striped() {
    Indexes rows = solid();
    for (int y = 1; y < kHeight; y += 2) rows[y].assign(kWidth, 1);
    return rows;
}

// Output callback for giflib: UserData is the string handed to EGifOpen, and a result other than
// count would be taken as a failed write.
int appendTo(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size_t(count));
    return count;
}

std::string gif(const Indexes& rows, bool interlaced, int transparent = NO_TRANSPARENT_COLOR) {
    std::string bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, appendTo, &error);
    GifColorType colours[2] = {{200, 100, 50}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    // The graphics control extension below belongs to GIF89a, so the newer version is asked for
    // before the screen descriptor writes the header.
    EGifSetGifVersion(file, true);
    EXPECT_EQ(EGifPutScreenDesc(file, kWidth, kHeight, 8, 0, map), GIF_OK);
    // The extension applies to the image that follows it, so it has to be written before the image
    // descriptor.
    if (transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{};
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        EXPECT_EQ(EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension), GIF_OK);
    }
    EXPECT_EQ(EGifPutImageDesc(file, 0, 0, kWidth, kHeight, interlaced, nullptr), GIF_OK);
    std::vector<int> order;
    if (interlaced) {
        // Giflib writes lines as they come and does not reorder them, so the four passes are laid
        // out here. With four rows they give 0, then nothing, then 2, then 1 and 3.
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < kHeight; y += step) order.push_back(y);
    } else {
        for (int y = 0; y < kHeight; ++y) order.push_back(y);
    }
    for (const int y : order) {
        std::vector<GifPixelType> line(rows[y].begin(), rows[y].end());
        EXPECT_EQ(EGifPutLine(file, line.data(), kWidth), GIF_OK);
    }
    EXPECT_EQ(EGifCloseFile(file, &error), GIF_OK);
    // The screen descriptor took its own copy of the map, so closing the file does not free this
    // one.
    GifFreeMapObject(map);
    return bytes;
}

std::string webp(uint8_t alpha) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < kWidth * kHeight; ++i) pixels.insert(pixels.end(), {200, 100, 50, alpha});
    uint8_t* encoded = nullptr;
    // Lossless encoding lets the opaque pixels be compared exactly after decoding.
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), kWidth, kHeight, kWidth * 4, &encoded);
    EXPECT_GT(size, 0u);
    // Copied first, because the buffer was allocated by the library and is given back to it next.
    std::string bytes(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    return bytes;
}

// The pixels of the rows, a transparent index white.
std::vector<uint8_t> pixelsOf(const Indexes& rows, int transparent = -1) {
    std::vector<uint8_t> rgb;
    for (const auto& row : rows)
        for (const int index : row) {
            // The default of -1 equals no index, so without a transparent colour nothing turns
            // white.
            if (index == transparent)
                rgb.insert(rgb.end(), {255, 255, 255});
            else
                rgb.insert(rgb.end(), std::begin(kColours[index]), std::end(kColours[index]));
        }
    return rgb;
}

// The span only views the string, which must outlive it.
std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(PictureDecoders, GiveThePixelsWithTransparencyOnWhite) {
    const struct {
        const char* name;
        std::optional<CoverPicture> decoded;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"PNG", decodePng(png()), pixelsOf(solid())},
        {"BMP", decodeBmp(bmp()), pixelsOf(solid())},
        {"GIF", decodeGif(gif(striped(), false)), pixelsOf(striped())},
        {"interlaced GIF", decodeGif(gif(striped(), true)), pixelsOf(striped())},
        {"GIF with a transparent colour", decodeGif(gif(striped(), false, 1)), pixelsOf(striped(), 1)},
        {"WebP", decodeWebp(webp(255)), pixelsOf(solid())},
        {"transparent WebP", decodeWebp(webp(0)), pixelsOf(solid(), 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops before an empty optional is dereferenced below.
        ASSERT_TRUE(c.decoded);
        EXPECT_EQ(c.decoded->size(), (PictureSize{kWidth, kHeight}));
        EXPECT_EQ(c.decoded->rgb, c.expected);
    }
}

TEST(PictureAsJpeg, EveryFormatBecomesAJpegOfItsPixels) {
    for (const std::string& picture : {png(), bmp(), gif(solid(), true), webp(255)}) {
        const auto jpeg = pictureAsJpeg(picture);
        ASSERT_TRUE(jpeg);
        const auto decoded = decodeJpeg(bytesOf(*jpeg), {kWidth, kHeight});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), (PictureSize{kWidth, kHeight}));
        // JPEG is lossy, so each channel of the first pixel may be off by up to 8.
        EXPECT_NEAR(decoded->rgb[0], 200, 8);
        EXPECT_NEAR(decoded->rgb[1], 100, 8);
        EXPECT_NEAR(decoded->rgb[2], 50, 8);
    }
}

TEST(PictureAsJpeg, OtherOrDamagedDataIsRefused) {
    std::string cut = png();
    cut.resize(cut.size() / 2);
    std::string huge = bmp();
    // Bytes 18 to 20 are the low three bytes of the little-endian width, which becomes 0x7F7F7F =
    // 8355711 pixels against 80 bytes of rows.
    huge[18] = huge[19] = huge[20] = '\x7F';  // a width the data does not hold
    std::string cutGif = gif(solid(), false);
    // Takes away the trailer and the end of the image data, while the header stays whole.
    cutGif.resize(cutGif.size() - 8);
    std::string hugeGif = gif(solid(), false);
    // The screen's width and height follow the signature of six bytes.
    hugeGif[6] = hugeGif[7] = hugeGif[8] = hugeGif[9] = '\xFF';  // a screen of 65535 × 65535
    std::string cutWebp = webp(255);
    cutWebp.resize(cutWebp.size() / 2);
    // The short strings carry the signature of a format with no picture behind it.
    for (const std::string& picture :
         {std::string("GIF89a"), cut, huge, std::string("BM"), cutGif, hugeGif, cutWebp, std::string("RIFF0000WEBP")})
        EXPECT_FALSE(pictureAsJpeg(picture));
}

class PngCover : public ImportFixture {};

TEST_F(PngCover, ArrivesAsAJpegFile) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.ok());
    ImportedCovers covers(tmp / "obaly", clock);
    TNMediaObal cover;
    ASSERT_EQ(covers.put(cover, png()), std::nullopt);
    // The cover holds the file's name within the folder given to ImportedCovers, so the folder is
    // put before it.
    const std::string file = readFileBytes(tmp / "obaly" / std::string(cover.Soubor.view()));
    // A PNG went in, yet the stored file must begin as a JPEG does and decode at the same size.
    EXPECT_TRUE(file.starts_with("\xFF\xD8\xFF"));
    EXPECT_TRUE(decodeJpeg(bytesOf(file), {kWidth, kHeight}));
    EXPECT_FALSE(cover.Nahled.empty());
}

}  // namespace
