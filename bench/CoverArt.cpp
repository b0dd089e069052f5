/*
 * Paints covers by computing each pixel on its own: a gradient first, then a motif, then usually a
 * title band, each layer taking the colour so far and returning it blended. The variant seeds a
 * palette that fixes the colours and placement for the whole picture. Shapes are measured in
 * picture heights, so they keep their proportions at any size and only the edge smoothing depends
 * on the pixel. Colours stay as floats until the last step turns them into bytes, and the result
 * can then be encoded as a JPEG thumbnail.
 */
#include "CoverArt.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "catalogue/CoverImages.h"
#include "catalogue/JpegCodec.h"
#include "catalogue/MediaEnums.h"

namespace {

struct Colour {
    float r = 0, g = 0, b = 0;
};

Colour mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The hue is in turns and wraps, so 1.25 is the same as 0.25 and callers may add offsets freely.
// For example, hue 0.5, saturation 0.4 and value 0.9 give h = 3, c = 0.36, x = 0.36 and m = 0.54,
// hence the colour 0.54, 0.9, 0.9.
Colour hsv(float h, float s, float v) {
    h = (h - std::floor(h)) * 6.0f;
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = v - c;
    const int sector = static_cast<int>(h);
    Colour out = sector == 0   ? Colour{c, x, 0}
                 : sector == 1 ? Colour{x, c, 0}
                 : sector == 2 ? Colour{0, c, x}
                 : sector == 3 ? Colour{0, x, c}
                 : sector == 4 ? Colour{x, 0, c}
                               : Colour{c, 0, x};
    return {out.r + m, out.g + m, out.b + m};
}

// What a variant decides: the colours and where the motif sits.
struct Palette {
    Colour top, bottom, accent, ink;
    float place = 0.5f;  // 0..1 across the picture
    // Used as radians in the sines, while the stripes and mountains feel only its fractional part
    // after scaling.
    float phase = 0;
    // Share of the picture's width taken by the title bar.
    float titleLength = 0.6f;
};

Palette palette(uint32_t variant) {
    // A new generator for every call makes the palette depend on the variant alone. The unsigned
    // product may wrap, which is well defined.
    std::mt19937 rng(variant * 2654435761u + 97u);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float hue = unit(rng);
    Palette p;
    // The hues are tied together: the bottom lies 0.05 to 0.15 of a turn from the top and is
    // darker, the accent 0.4 to 0.6 away, and the ink opposite and nearly black. Whatever the
    // first draw, the motif stands out from the gradient.
    p.top = hsv(hue, 0.35f + 0.3f * unit(rng), 0.9f + 0.1f * unit(rng));
    p.bottom = hsv(hue + 0.05f + 0.1f * unit(rng), 0.6f + 0.3f * unit(rng), 0.35f + 0.25f * unit(rng));
    p.accent = hsv(hue + 0.4f + 0.2f * unit(rng), 0.4f + 0.3f * unit(rng), 0.92f);
    p.ink = hsv(hue + 0.5f, 0.4f, 0.12f + 0.1f * unit(rng));
    p.place = 0.3f + 0.4f * unit(rng);
    p.phase = 6.2832f * unit(rng);
    p.titleLength = 0.45f + 0.35f * unit(rng);
    return p;
}

// Coverage of a shape whose edge lies at `edge` for a point at distance d, smoothed over
// one pixel so that the edges are not jagged.
float inside(float d, float edge, float pixel) { return std::clamp((edge - d) / pixel + 0.5f, 0.0f, 1.0f); }

// The result is not negative even for negative input: -0.25 gives 0.75, where fmod would keep the
// sign.
float fract(float v) { return v - std::floor(v); }

// Points are in picture heights: y from 0 (top) to 1, x from 0 to width.
struct Point {
    float x, y, width, pixel;
};

Colour sun(Colour c, Point q, const Palette& p) {
    const float d = std::hypot(q.x - p.place * q.width, q.y - 0.4f);
    c = mix(c, p.accent, inside(d, 0.2f, q.pixel));
    const float horizon = 0.62f + 0.025f * std::sin(q.x * 9.0f + p.phase);
    // The line is passed as the distance and the point's y as the edge, which turns the test
    // round: ink covers what lies below the horizon, since y grows downwards. It is painted after
    // the disc and so veils its lower part.
    return mix(c, p.ink, 0.75f * inside(horizon, q.y, q.pixel));
}

Colour stripes(Colour c, Point q, const Palette& p) {
    const float period = 0.14f;
    // Distance from the middle of the nearest stripe, 0 to 0.07. Filling up to 0.0308 colours 44 %
    // of each period.
    const float t = std::fabs(fract((q.x + q.y * 0.8f) / period + p.phase) - 0.5f) * period;
    return mix(c, p.accent, 0.55f * inside(t, period * 0.22f, q.pixel));
}

Colour rings(Colour c, Point q, const Palette& p) {
    const float d = std::hypot(q.x - q.width * 0.5f, q.y - 0.45f);
    const float period = 0.07f;
    const float t = std::fabs(fract(d / period) - 0.5f) * period;
    // The second factor cuts the pattern off at radius 0.4. Ring centres lie at 0.035, 0.105 and
    // so on up to 0.385, so six are drawn.
    return mix(c, p.accent, 0.8f * inside(t, period * 0.2f, q.pixel) * inside(d, 0.4f, q.pixel));
}

// Runs from 1 at whole numbers down to 0 halfway between them. Added to a ridge's y, 0 gives a
// peak and 1 a valley.
float triangleWave(float v) { return std::fabs(fract(v) - 0.5f) * 2.0f; }

Colour mountains(Colour c, Point q, const Palette& p) {
    c = mix(c, p.accent, inside(std::hypot(q.x - p.place * q.width, q.y - 0.22f), 0.07f, q.pixel));
    const float far = 0.5f + 0.16f * triangleWave(q.x * 1.7f + p.phase);
    c = mix(c, p.ink, 0.45f * inside(far, q.y, q.pixel));
    const float near = 0.66f + 0.12f * triangleWave(q.x * 2.6f + p.phase * 0.5f);
    return mix(c, p.ink, 0.85f * inside(near, q.y, q.pixel));
}

Colour dots(Colour c, Point q, const Palette& p) {
    const float cell = 0.11f;
    const float dx = (fract(q.x / cell) - 0.5f) * cell, dy = (fract(q.y / cell) - 0.5f) * cell;
    // Grows from 0.0132 at the top to 0.0462 at the bottom. Half a cell is 0.055, so neighbouring
    // dots do not touch; a larger factor would clip them at the cell borders.
    const float radius = cell * (0.12f + 0.3f * q.y);
    return mix(c, p.accent, 0.85f * inside(std::hypot(dx, dy), radius, q.pixel));
}

Colour diamond(Colour c, Point q, const Palette& p) {
    // The sum of the two distances, not their hypotenuse, makes the outline a square standing on
    // its corner.
    const float d = std::fabs(q.x - q.width * 0.5f) + std::fabs(q.y - 0.48f);
    c = mix(c, p.accent, inside(d, 0.3f, q.pixel));
    return mix(c, p.ink, 0.7f * inside(d, 0.17f, q.pixel));
}

Colour waves(Colour c, Point q, const Palette& p) {
    const float period = 0.1f;
    const float v = q.y + 0.035f * std::sin(q.x * 14.0f + p.phase);
    const float t = std::fabs(fract(v / period) - 0.5f) * period;
    return mix(c, p.accent, (0.25f + 0.5f * q.y) * inside(t, period * 0.25f, q.pixel));
}

Colour framed(Colour c, Point q, const Palette& p) {
    const float margin = 0.06f;
    // Positive inside the frame, negative outside and 0 on it, so the absolute value below gives a
    // thin line along the frame.
    const float toEdge = std::min({q.x - margin, q.width - margin - q.x, q.y - margin, 1.0f - margin - q.y});
    c = mix(c, p.accent, inside(std::fabs(toEdge), 0.008f, q.pixel));
    // Negative inside the block on both axes, so an edge of 0 fills it: 60 % of the width, and y
    // from 0.35 to 0.55.
    const float block = std::max(std::fabs(q.x - q.width * 0.5f) - q.width * 0.3f, std::fabs(q.y - 0.45f) - 0.1f);
    return mix(c, mix(p.accent, Colour{1, 1, 1}, 0.6f), inside(block, 0.0f, q.pixel));
}

using Motif = Colour (*)(Colour, Point, const Palette&);
// The framed design must stay last, because paintCoverArt leaves the title band out by that
// position.
constexpr Motif kMotifs[kCoverDesigns] = {sun, stripes, rings, mountains, dots, diamond, waves, framed};

// Two light bars at the top stand for the title and the author's name.
Colour titleBand(Colour c, Point q, const Palette& p) {
    // The longest title is under 0.8 of the width, so with this margin it ends before 0.9.
    const float left = 0.1f * q.width;
    const auto bar = [&](float top, float height, float length) {
        const float d = std::max(std::fabs(q.y - top - height * 0.5f) - height * 0.5f,
                                 std::fabs(q.x - left - length * 0.5f) - length * 0.5f);
        return inside(d, 0.0f, q.pixel);
    };
    const Colour light = mix(p.top, Colour{1, 1, 1}, 0.85f);
    c = mix(c, light, 0.9f * bar(0.08f, 0.05f, p.titleLength * q.width));
    return mix(c, light, 0.7f * bar(0.16f, 0.025f, p.titleLength * 0.6f * q.width));
}

// Clamped before the conversion, as a value beyond 255 would not fit the byte. 0.5 becomes 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

CoverPicture paintCoverArt(int design, uint32_t variant, PictureSize size) {
    const Palette p = palette(variant);
    // A C++ remainder keeps the sign, so a second one is needed for negative designs: -3 gives -3,
    // then 5.
    const Motif motif = kMotifs[((design % kCoverDesigns) + kCoverDesigns) % kCoverDesigns];
    const bool withTitle = design % kCoverDesigns != kCoverDesigns - 1;  // the framed design has its own
    CoverPicture picture;
    // At least one pixel each way, so that the scale below never divides by zero.
    picture.width = std::max(size.width, 1);
    picture.height = std::max(size.height, 1);
    picture.rgb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
    const float scale = 1.0f / static_cast<float>(picture.height);
    const float width = static_cast<float>(picture.width) * scale;
    uint8_t* out = picture.rgb.data();
    for (int row = 0; row < picture.height; ++row) {
        for (int col = 0; col < picture.width; ++col) {
            // Samples the middle of each pixel; the scale is also the size of one pixel in picture
            // heights.
            const Point q{(static_cast<float>(col) + 0.5f) * scale, (static_cast<float>(row) + 0.5f) * scale, width,
                          scale};
            Colour c = mix(p.top, p.bottom, std::clamp(q.y * 0.85f + q.x * 0.15f, 0.0f, 1.0f));
            c = motif(c, q, p);
            if (withTitle) c = titleBand(c, q, p);
            *out++ = channel(c.r);
            *out++ = channel(c.g);
            *out++ = channel(c.b);
        }
    }
    return picture;
}

PictureSize coverArtSize(int32_t typ, int side) {
    if (typ == media_enums::kAudio) return {side, side};
    // Multiplied before dividing, as 5 / 7 alone is 0 in integers. A side of 480 gives a width of
    // 342.
    return {side * 5 / 7, side};
}

TNString jpegBytes(const CoverPicture& picture) {
    const auto jpeg = encodeJpeg(picture, kThumbnailQuality);
    if (!jpeg) return {};
    // The length is passed explicitly because JPEG data contains zero bytes.
    return TNString(std::string_view(reinterpret_cast<const char*>(jpeg->data()), jpeg->size()));
}

std::vector<TNString> coverThumbnails(uint32_t seed) {
    std::vector<TNString> thumbnails;
    for (int design = 0; design < kCoverDesigns; ++design) {
        const int32_t typ = design % 2 == 0 ? media_enums::kAudio : media_enums::kKniha;
        // Each seed gets its own run of variants: seed 1 uses 8 to 15, seed 2 uses 16 to 23. A
        // picture that fails to encode stays in the list as an empty entry.
        thumbnails.push_back(jpegBytes(paintCoverArt(design, seed * kCoverDesigns + static_cast<uint32_t>(design),
                                                     coverArtSize(typ, kThumbnailSide))));
    }
    return thumbnails;
}
