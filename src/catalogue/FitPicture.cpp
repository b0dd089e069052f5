/*
 * Decodes a JPEG and scales it to fit a square of a given side, keeping its proportions.
 * decodeFitted is the whole path: it reads the declared size, computes the target with fittedSize,
 * decodes, and lets scalePicture bring the result to that exact size. Scaling averages the source
 * area under each target pixel, one axis at a time, with weights worked out beforehand by
 * AxisWeights. Lack of memory while scaling comes back as an empty optional, like a picture that
 * cannot be decoded.
 */
#include "catalogue/FitPicture.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "catalogue/JpegCodec.h"

PictureSize fittedSize(PictureSize source, int side) {
    if (source.width <= 0 || source.height <= 0 || side <= 0) return {};
    // 600 x 800 with side 135 gives 135 * 600 / 800 = 101.25, so 101 x 135. The lower bound
    // matters for extreme shapes: 2000 x 4 with side 40 gives 0.08, which becomes 1 rather than an
    // empty picture.
    const auto shorterSide = [side](int shorter, int longer) {
        const float exact = static_cast<float>(side) * static_cast<float>(shorter) / static_cast<float>(longer);
        return std::clamp(static_cast<int>(std::trunc(exact)), 1, side);
    };
    if (source.width < source.height) return {shorterSide(source.width, source.height), side};
    return {side, shorterSide(source.height, source.width)};
}

namespace {

// For each target pixel along one axis: the source pixels it covers and how much of each.
struct AxisWeights {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // per target pixel, `count` weights summing to 1

    // Going from 5 pixels to 2 gives a ratio of 2.5: target 0 spans 0 to 2.5 and takes pixels 0, 1
    // and 2 with weights 0.4, 0.4 and 0.2; target 1 takes pixels 2, 3 and 4 with 0.2, 0.4 and 0.4.
    // Both arguments must be above 0, which scalePicture checks first.
    AxisWeights(int from, int to) {
        first.reserve(static_cast<size_t>(to));
        count.reserve(static_cast<size_t>(to));
        const double ratio = static_cast<double>(from) / to;
        for (int t = 0; t < to; ++t) {
            const double begin = t * ratio;
            // Rounding in the product could pass the last source pixel, so the end is capped; the
            // next two lines keep at least one pixel inside the range.
            const double end = std::min((t + 1) * ratio, static_cast<double>(from));
            const int firstPixel = std::min(static_cast<int>(begin), from - 1);
            const int endPixel = std::max(static_cast<int>(std::ceil(end)), firstPixel + 1);
            first.push_back(firstPixel);
            count.push_back(endPixel - firstPixel);
            for (int s = firstPixel; s < endPixel; ++s) {
                const double covered = std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s));
                weights.push_back(static_cast<float>(std::max(covered, 0.0) / ratio));
            }
        }
    }
};

uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

}  // namespace

std::optional<CoverPicture> scalePicture(const CoverPicture& source, PictureSize size) {
    // The loops below walk raw pointers, so the buffer must hold exactly three bytes per pixel.
    if (source.width <= 0 || source.height <= 0 || size.width <= 0 || size.height <= 0 ||
        source.rgb.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 3)
        return std::nullopt;
    try {
        const AxisWeights across(source.width, size.width);
        const AxisWeights down(source.height, size.height);
        const auto targetStride = static_cast<size_t>(size.width) * 3;
        const auto sourceStride = static_cast<size_t>(source.width) * 3;

        // Rows narrowed first, then the narrowed rows averaged into the target rows.
        std::vector<float> narrowed(targetStride * static_cast<size_t>(source.height));
        for (size_t y = 0; y < static_cast<size_t>(source.height); ++y) {
            const uint8_t* in = source.rgb.data() + y * sourceStride;
            float* out = narrowed.data() + y * targetStride;
            // Each source row uses the same horizontal weights, so this pointer starts over; the
            // vertical one below runs on, as each target row has weights of its own.
            const float* weight = across.weights.data();
            for (size_t x = 0; x < static_cast<size_t>(size.width); ++x, out += 3) {
                const uint8_t* pixel = in + static_cast<size_t>(across.first[x]) * 3;
                for (int i = 0; i < across.count[x]; ++i, pixel += 3, ++weight)
                    for (int c = 0; c < 3; ++c) out[c] += *weight * pixel[c];
            }
        }

        CoverPicture target{size.width, size.height, std::vector<uint8_t>(targetStride * size.height)};
        std::vector<float> sum(targetStride);
        const float* weight = down.weights.data();
        for (size_t y = 0; y < static_cast<size_t>(size.height); ++y) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            const float* row = narrowed.data() + static_cast<size_t>(down.first[y]) * targetStride;
            for (int i = 0; i < down.count[y]; ++i, row += targetStride, ++weight)
                for (size_t k = 0; k < targetStride; ++k) sum[k] += *weight * row[k];
            std::transform(sum.begin(), sum.end(), target.rgb.begin() + static_cast<std::ptrdiff_t>(y * targetStride),
                           toByte);
        }
        return target;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<CoverPicture> decodeFitted(std::span<const uint8_t> jpeg, int side) {
    const std::optional<PictureSize> declared = jpegSize(jpeg);
    if (!declared) return std::nullopt;
    const PictureSize size = fittedSize(*declared, side);
    // The decoder is told the target size; whatever size it returns is then scaled to the exact
    // one.
    const std::optional<CoverPicture> decoded = decodeJpeg(jpeg, size);
    if (!decoded) return std::nullopt;
    return scalePicture(*decoded, size);
}
