#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <span>
#include <string>

#include "catalogue/JpegCodec.h"
#include "importer/ImportFixture.h"
#include "importer/ImportedCovers.h"
#include "importer/PictureAsJpeg.h"
#include "support/TempFolder.h"

namespace {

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
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string bytes(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    return bytes;
}

std::string bmp() {
    const auto le = [](std::string& s, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const uint32_t stride = (kWidth * 3 + 3) / 4 * 4;
    std::string s = "BM";
    le(s, 54 + stride * kHeight, 4);
    le(s, 0, 4);
    le(s, 54, 4);
    le(s, 40, 4);
    le(s, kWidth, 4);
    le(s, kHeight, 4);
    le(s, 1, 2);
    le(s, 24, 2);
    for (int i = 0; i < 6; ++i) le(s, 0, 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) s += std::string{char(50), char(100), char(200)};
        s.append(stride - kWidth * 3, '\0');
    }
    return s;
}

std::span<const uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(PictureAsJpeg, PngAndBmpBecomeJpegsOfTheirPixels) {
    for (const std::string& picture : {png(), bmp()}) {
        const auto jpeg = pictureAsJpeg(picture);
        ASSERT_TRUE(jpeg);
        const auto decoded = decodeJpeg(bytesOf(*jpeg), {kWidth, kHeight});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), (PictureSize{kWidth, kHeight}));
        EXPECT_NEAR(decoded->rgb[0], 200, 8);
        EXPECT_NEAR(decoded->rgb[1], 100, 8);
        EXPECT_NEAR(decoded->rgb[2], 50, 8);
    }
}

TEST(PictureAsJpeg, OtherOrDamagedDataIsRefused) {
    std::string cut = png();
    cut.resize(cut.size() / 2);
    std::string huge = bmp();
    huge[18] = huge[19] = huge[20] = '\x7F';  // a width the data does not hold
    for (const std::string& picture : {std::string("GIF89a"), cut, huge, std::string("BM")})
        EXPECT_FALSE(pictureAsJpeg(picture));
}

class PngCover : public ImportFixture {};

TEST_F(PngCover, ArrivesAsAJpegFile) {
    TempFolder tmp;
    ASSERT_TRUE(tmp.ok());
    ImportedCovers covers(tmp / "obaly", clock);
    TNMediaObal cover;
    ASSERT_EQ(covers.put(cover, png()), std::nullopt);
    const std::string file = readFileBytes(tmp / "obaly" / std::string(cover.Soubor.view()));
    EXPECT_TRUE(file.starts_with("\xFF\xD8\xFF"));
    EXPECT_TRUE(decodeJpeg(bytesOf(file), {kWidth, kHeight}));
    EXPECT_FALSE(cover.Nahled.empty());
}

}  // namespace
