/*
 * Checks the picture path of the catalogue: working out a fitted size, encoding, reading the size
 * from a header, decoding with reduction, and scaling. Plain colours are used where exact or
 * nearly exact values are expected, and the colour ramp from the fixtures where size and structure
 * matter. Hostile input is made by changing or cutting valid JPEG bytes, so that it gets past the
 * first checks and reaches the deeper ones. The CMYK sample is written with libjpeg directly,
 * since CoverPicture holds three bytes per pixel.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "CoverPictureFixtures.h"
#include "catalogue/FitPicture.h"
#include "catalogue/JpegCodec.h"
#include "support/CaseName.h"

namespace {

// Rows follow each other without padding, three bytes per pixel, so 4 by 4 gives 48 bytes. A flat
// colour has no detail for JPEG to lose, which lets tests compare decoded values within a small
// tolerance.
CoverPicture solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    CoverPicture p{width, height, {}};
    for (int i = 0; i < width * height; ++i) p.rgb.insert(p.rgb.end(), {r, g, b});
    return p;
}

// The frame header (SOF0) holds the height and then the width, big-endian, after
// length (2) and precision (1).
void claimSize(std::vector<uint8_t>& jpeg, int width, int height) {
    // The condition keeps i + 8, the last byte written below, inside the vector. Adding to i
    // instead of subtracting from size() also avoids unsigned wrap-around for input shorter than
    // nine bytes.
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // High byte first: 60000 is 0xEA60 and is stored as EA 60.
            jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<uint8_t>(height);
            jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<uint8_t>(width);
            return;
        }
    ADD_FAILURE() << "no frame header";
}

// A CMYK picture as Photoshop writes it: inks inverted, with Adobe's marker (the library
// writes the marker for CMYK on its own).
std::vector<uint8_t> cmykJpeg(int width, int height, const uint8_t (&inverted)[4]) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // A null pointer and a size of zero make jpeg_mem_dest allocate the buffer itself; the caller
    // then has to release it with free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // Derives the file's colour space from in_color_space, so it must come after the input fields
    // are set and before compression starts.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row;
    // One row is enough, because the loop passes the same row for each scanline.
    for (int x = 0; x < width; ++x) row.insert(row.end(), std::begin(inverted), std::end(inverted));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Only after jpeg_finish_compress do out and size describe the complete file. The bytes are
    // copied because the buffer is freed below.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

struct FitCase {
    std::string name;
    PictureSize source;
    int side;
    PictureSize expected;
};

class FittedSizeTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittedSizeTest, LongerSideBecomesTheSide) {
    EXPECT_EQ(fittedSize(GetParam().source, GetParam().side), GetParam().expected);
}

// The shorter side is scaled in proportion and rounded down: 600 * 40 / 900 is 26.67 and gives 26,
// while 30 * 135 / 50 gives 81. For the sliver, 1 * 135 / 1000 would round down to 0, so the
// expected width is raised to 1. A source with an empty side gives 0 by 0 instead.
INSTANTIATE_TEST_SUITE_P(Covers, FittedSizeTest,
                         testing::Values(FitCase{"TallThumbnail", {600, 900}, 135, {90, 135}},
                                         FitCase{"TallList", {600, 900}, 40, {26, 40}},
                                         FitCase{"WideThumbnail", {900, 600}, 135, {135, 90}},
                                         FitCase{"WideList", {900, 600}, 40, {40, 26}},
                                         FitCase{"Square", {700, 700}, 135, {135, 135}},
                                         FitCase{"SmallIsEnlarged", {50, 30}, 135, {135, 81}},
                                         FitCase{"SliverKeepsOnePixel", {1, 1000}, 135, {1, 135}},
                                         FitCase{"EmptySourceGivesNothing", {0, 10}, 135, {0, 0}}),
                         CaseName());

// Neither 33 nor 17 is a multiple of the 8-pixel JPEG block, so the picture ends in partly filled
// blocks and must still come back at its exact size. The tolerance of 4 allows for lossy coding
// and colour conversion.
TEST(JpegCodecTest, EncodedPictureDecodesToItsSizeAndColour) {
    const auto jpeg = encodeJpeg(solid(33, 17, 200, 30, 40), 80);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpegSize(*jpeg), (PictureSize{33, 17}));
    const auto decoded = decodeJpeg(*jpeg, {33, 17});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (PictureSize{33, 17}));
    // Stops the test if the buffer has the wrong size, before its first pixel is indexed.
    ASSERT_EQ(decoded->rgb.size(), 33u * 17u * 3u);
    EXPECT_NEAR(decoded->rgb[0], 200, 4);
    EXPECT_NEAR(decoded->rgb[1], 30, 4);
    EXPECT_NEAR(decoded->rgb[2], 40, 4);
}

TEST(JpegCodecTest, LargePictureIsReducedWhileDecodingButNotBelowTheWantedSize) {
    const auto jpeg = jpegOf(1600, 1200);
    const auto decoded = decodeJpeg(jpeg, {135, 101});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), (PictureSize{200, 150}));  // 1/8: the smallest reduction that still fits
    // Half size is 800 by 600 and still covers 700 by 500; a quarter, 400 by 300, would not. The
    // bounds below only require that some reduction took place and that it did not go too far.
    const auto half = decodeJpeg(jpeg, {700, 500});
    ASSERT_TRUE(half);
    EXPECT_GE(half->width, 700);
    EXPECT_LT(half->width, 1600);
}

// In the inverted form 255 means no ink and 0 means full ink, so the expected colour is 255, 0,
// 255. If the values were taken as plain ink amounts, full black would turn the pixel black.
TEST(JpegCodecTest, AdobeCmykPictureDecodesToRgb) {
    const uint8_t magenta[4] = {255, 0, 255, 255};  // inverted: no cyan, full magenta, no yellow, no black
    const auto decoded = decodeJpeg(cmykJpeg(16, 16, magenta), {16, 16});
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->rgb[0], 255, 4);
    EXPECT_NEAR(decoded->rgb[1], 0, 4);
    EXPECT_NEAR(decoded->rgb[2], 255, 4);
}

// Quality is accepted from 1 to 100, so 0 and 101 are the nearest refused values. The last picture
// claims 4 by 4 but holds 47 bytes instead of 48.
TEST(JpegCodecTest, EncoderRefusesWhatIsNoPicture) {
    EXPECT_FALSE(encodeJpeg(CoverPicture{}, 80));
    EXPECT_FALSE(encodeJpeg(solid(4, 4, 1, 2, 3), 0));
    EXPECT_FALSE(encodeJpeg(solid(4, 4, 1, 2, 3), 101));
    CoverPicture shortOfBytes = solid(4, 4, 1, 2, 3);
    shortOfBytes.rgb.pop_back();
    EXPECT_FALSE(encodeJpeg(shortOfBytes, 80));
}

// The limit is inclusive: 40000 pixels pass a limit of 40000 and fail one of 39999.
TEST(JpegCodecTest, PictureBeyondThePixelLimitIsRefusedBeforeDecoding) {
    const auto jpeg = jpegOf(200, 200);
    EXPECT_FALSE(decodeJpeg(jpeg, {200, 200}, 200 * 200 - 1));
    EXPECT_TRUE(decodeJpeg(jpeg, {200, 200}, 200 * 200));
}

TEST(JpegCodecTest, HeaderClaimingAHugePictureIsRefused) {
    auto jpeg = jpegOf(16, 16);
    claimSize(jpeg, 60000, 60000);
    EXPECT_EQ(jpegSize(jpeg), (PictureSize{60000, 60000}));
    EXPECT_FALSE(decodeJpeg(jpeg, {60000, 60000}));
    EXPECT_FALSE(decodeJpeg(jpeg, {135, 135}));  // reducing while decoding is no way round the limit
    EXPECT_FALSE(decodeFitted(jpeg, 135));
}

TEST(JpegCodecTest, DamagedBytesNeverCrashTheDecoder) {
    const auto jpeg = jpegOf(120, 80);
    ASSERT_GT(jpeg.size(), 200u);
    // Every cut through the header, then cuts through the picture data.
    for (size_t length = 0; length < jpeg.size(); length += length < 700 ? 1 : 97) {
        const std::span<const uint8_t> cut(jpeg.data(), length);
        const auto decoded = decodeJpeg(cut, {120, 80});
        // Either outcome is allowed for a cut file, because libjpeg can fill in missing picture
        // data. What does come back must hold exactly the bytes its size calls for.
        if (decoded) {
            EXPECT_EQ(decoded->rgb.size(), static_cast<size_t>(decoded->width) * decoded->height * 3);
        }
    }
    // A fixed seed repeats the same damage on each run.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        auto damaged = jpeg;
        for (int i = 0; i < 8; ++i) damaged[rng() % damaged.size()] = static_cast<uint8_t>(rng());
        const auto decoded = decodeFitted(damaged, 40);
        if (decoded) {
            // Damage may alter the size in the header, so only the upper bound is checked, not 40
            // by 26.
            EXPECT_LE(std::max(decoded->width, decoded->height), 40);
        }
    }
    const std::string text = "This is not a picture at all.";
    EXPECT_FALSE(decodeJpeg(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), {1, 1}));
    EXPECT_FALSE(jpegSize({}));
}

TEST(PictureScalingTest, ReductionAveragesTheCoveredArea) {
    // Three pixels into two: each target pixel covers one and a half source pixels.
    const CoverPicture row{3, 1, {0, 0, 0, 90, 90, 90, 180, 180, 180}};
    // The first target pixel is (0 * 1 + 90 * 0.5) / 1.5 = 30, the second (90 * 0.5 + 180 * 1) /
    // 1.5 = 150.
    const auto scaled = scalePicture(row, {2, 1});
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->rgb, (std::vector<uint8_t>{30, 30, 30, 150, 150, 150}));
}

// The comparison is exact, so the weights for each target pixel must add up to one; any loss in
// rounding would shift 10, 100 or 250.
TEST(PictureScalingTest, EnlargingKeepsAPlainColourPlain) {
    const auto scaled = scalePicture(solid(2, 3, 10, 100, 250), {7, 5});
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->rgb, solid(7, 5, 10, 100, 250).rgb);
}

// A 2 by 2 picture needs 12 bytes and this one has 3, so scaling has to compare the buffer with
// the size before it reads pixels.
TEST(PictureScalingTest, EmptyTargetOrInconsistentSourceIsRefused) {
    EXPECT_FALSE(scalePicture(solid(2, 2, 1, 1, 1), {0, 5}));
    EXPECT_FALSE(scalePicture(CoverPicture{2, 2, {1, 2, 3}}, {1, 1}));
}

}  // namespace
