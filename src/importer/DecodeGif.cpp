/*
 * Decodes the first frame of a GIF from memory with giflib and paints it on a white picture of the
 * GIF's screen size. decodeGif walks the records in file order: extensions before the frame may
 * set the transparent colour, and the first image ends the walk. Pixels the frame does not cover,
 * or leaves transparent, stay white.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "importer/PictureDecoders.h"

namespace {

struct MemoryInput {
    std::string_view bytes;
    size_t at = 0;
};

// giflib's read callback. At the end of the input it returns fewer bytes than wanted, which giflib
// takes as a read error; at never passes the size, so the subtraction cannot wrap.
int readMemory(GifFileType* gif, GifByteType* into, int wanted) {
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const size_t count = std::min(static_cast<size_t>(std::max(wanted, 0)), input->bytes.size() - input->at);
    std::memcpy(into, input->bytes.data() + input->at, count);
    input->at += count;
    return static_cast<int>(count);
}

// Lets each early return in decodeGif close the file; the error code of closing is dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// The transparent colour a graphics control extension names, else the one before.
bool readExtension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    GraphicsControlBlock control;
    // block[0] is the length of the data and the data starts after it. A block that does not parse
    // leaves the earlier colour in place.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparent = control.TransparentColor;
    // The remaining sub-blocks have to be read until giflib gives null, or the next record would
    // be looked for in the middle of this one.
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

// The frame's rows onto the picture; interlaced frames come in four passes.
bool paintFrame(GifFileType* gif, int transparent, CoverPicture& picture) {
    const GifImageDesc& frame = gif->Image;
    // A frame's own colour table goes before the one shared by the file.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    // The area limit keeps a small picture from causing a huge line buffer or long decoding. A
    // frame may still reach past the right or bottom edge; paintRow clips it.
    if (!colours || frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0 ||
        uint64_t(frame.Width) * uint64_t(frame.Height) > uint64_t(picture.width) * uint64_t(picture.height))
        return false;
    std::vector<GifPixelType> line(static_cast<size_t>(frame.Width));
    const auto paintRow = [&](int row) {
        const int y = frame.Top + row;
        if (y >= picture.height) return;
        for (int x = 0; x < frame.Width && frame.Left + x < picture.width; ++x) {
            const int index = line[static_cast<size_t>(x)];
            // Skipped pixels keep the white below. The check against ColorCount prevents reading
            // past a colour table shorter than the indexes used.
            if (index == transparent || index >= colours->ColorCount) continue;
            const GifColorType& colour = colours->Colors[index];
            uint8_t* to = &picture.rgb[(size_t(y) * size_t(picture.width) + size_t(frame.Left + x)) * 3];
            to[0] = colour.Red;
            to[1] = colour.Green;
            to[2] = colour.Blue;
        }
    };
    // For an interlaced frame of 10 rows the passes give rows 0 and 8, then 4, then 2 and 6, then
    // 1, 3, 5, 7 and 9.
    static constexpr int kPassStart[] = {0, 4, 2, 1};
    static constexpr int kPassStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int step = frame.Interlace ? kPassStep[pass] : 1;
        for (int row = frame.Interlace ? kPassStart[pass] : 0; row < frame.Height; row += step) {
            // Lines come in stream order, so even a row that will be clipped has to be read to
            // reach the next one.
            if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return false;
            paintRow(row);
        }
    }
    return true;
}

}  // namespace

std::optional<CoverPicture> decodeGif(std::string_view bytes) {
    // Declared before the file so that it outlives it: giflib keeps the pointer and reads through
    // it.
    MemoryInput input{bytes};
    int error = 0;
    const GifFile gif(DGifOpen(&input, readMemory, &error));
    if (!gif) return std::nullopt;
    auto picture = whitePicture(gif->SWidth, gif->SHeight);
    if (!picture) return std::nullopt;
    // This start value equals no pixel index, so without a graphics control extension nothing is
    // transparent.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return std::nullopt;
        switch (type) {
            case EXTENSION_RECORD_TYPE:
                if (!readExtension(gif.get(), transparent)) return std::nullopt;
                break;
            case IMAGE_DESC_RECORD_TYPE:
                // The description must be read first: it fills gif->Image, from which paintFrame
                // takes the size and colours.
                if (DGifGetImageDesc(gif.get()) == GIF_ERROR || !paintFrame(gif.get(), transparent, *picture))
                    return std::nullopt;
                return picture;
            default:
                return std::nullopt;  // the end before any frame
        }
    }
}
