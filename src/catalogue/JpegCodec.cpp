#include "catalogue/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <jpeglib.h>

// The library reports a fatal error by calling error_exit, which must not return. Ours jumps
// back into the function that called the library, which then gives up. Everything that needs
// a destructor is created before that function's setjmp, so the jump skips no destructor.

namespace {

// The library's own working memory (the coefficient buffers of a progressive picture).
constexpr long kMaxLibraryMemory = 1L << 30;
// A progressive picture may declare any number of scans; far more than any encoder writes
// means a picture built to keep the decoder busy.
constexpr int kMaxScans = 1000;
constexpr size_t kFirstOutputBytes = 16 * 1024;

struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void jumpBack(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorJump*>(cinfo->err)->jump, 1); }

// Warnings (a truncated or slightly damaged picture) are not printed; such pictures still decode.
void keepQuiet(j_common_ptr) {}

jpeg_error_mgr* jumpingErrors(ErrorJump& errors) {
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = keepQuiet;
    return &errors.manager;
}

void limitScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        cinfo->err->error_exit(cinfo);
}

template <class Bytes>
bool tryResize(Bytes& bytes, size_t size) {
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorJump errors;
    jpeg_progress_mgr progress{};

    Decoder() {
        cinfo.err = jumpingErrors(errors);
        progress.progress_monitor = limitScans;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&cinfo); }

    // Call only after setjmp(errors.jump).
    bool readHeader(std::span<const uint8_t> jpeg) {
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        return jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    }

    PictureSize declaredSize() const {
        return {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    }

    // The smallest reduction by n/8 that keeps both sides at least the wanted size.
    void reduceTo(PictureSize atLeast) {
        cinfo.scale_denom = 8;
        for (unsigned num = 1; num <= 8; ++num) {
            cinfo.scale_num = num;
            jpeg_calc_output_dimensions(&cinfo);
            if (static_cast<int64_t>(cinfo.output_width) >= atLeast.width &&
                static_cast<int64_t>(cinfo.output_height) >= atLeast.height)
                return;
        }
    }
};

// Adobe's CMYK pictures store the inks inverted (255 is no ink); others store them plainly.
void cmykToRgb(const uint8_t* cmyk, uint8_t* rgb, size_t pixels, bool inverted) {
    for (size_t p = 0; p < pixels; ++p, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int i = 0; i < 3; ++i) {
            const unsigned c = inverted ? cmyk[i] : 255u - cmyk[i];
            rgb[i] = static_cast<uint8_t>((c * k + 127) / 255);
        }
    }
}

// Collects the compressed bytes in a buffer that grows by doubling; freed by its owner,
// whether or not the library finished.
struct GrowingDestination {
    jpeg_destination_mgr manager{};
    JOCTET* data = nullptr;
    size_t capacity = 0;

    GrowingDestination() {
        manager.init_destination = start;
        manager.empty_output_buffer = grow;
        manager.term_destination = [](j_compress_ptr) {};
    }
    GrowingDestination(const GrowingDestination&) = delete;
    GrowingDestination& operator=(const GrowingDestination&) = delete;
    ~GrowingDestination() { std::free(data); }

    size_t used() const { return capacity - manager.free_in_buffer; }

    static GrowingDestination& of(j_compress_ptr cinfo) { return *reinterpret_cast<GrowingDestination*>(cinfo->dest); }

    static void start(j_compress_ptr cinfo) {
        GrowingDestination& d = of(cinfo);
        if (!d.data) d.resize(cinfo, kFirstOutputBytes);
        d.manager.next_output_byte = d.data;
        d.manager.free_in_buffer = d.capacity;
    }

    // The library calls this when the whole buffer is full.
    static boolean grow(j_compress_ptr cinfo) {
        GrowingDestination& d = of(cinfo);
        const size_t full = d.capacity;
        d.resize(cinfo, full * 2);
        d.manager.next_output_byte = d.data + full;
        d.manager.free_in_buffer = d.capacity - full;
        return TRUE;
    }

    void resize(j_compress_ptr cinfo, size_t size) {
        auto* bigger = static_cast<JOCTET*>(std::realloc(data, size));
        if (!bigger) cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
        data = bigger;
        capacity = size;
    }
};

struct Encoder {
    jpeg_compress_struct cinfo{};
    ErrorJump errors;
    GrowingDestination destination;

    Encoder() { cinfo.err = jumpingErrors(errors); }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() { jpeg_destroy_compress(&cinfo); }
};

}  // namespace

std::optional<PictureSize> jpegSize(std::span<const uint8_t> jpeg) {
    Decoder decoder;
    if (setjmp(decoder.errors.jump)) return std::nullopt;
    if (!decoder.readHeader(jpeg)) return std::nullopt;
    return decoder.declaredSize();
}

std::optional<CoverPicture> decodeJpeg(std::span<const uint8_t> jpeg, PictureSize atLeast, uint64_t maxPixels) {
    Decoder decoder;
    CoverPicture picture;
    std::vector<uint8_t> cmykRow;
    if (setjmp(decoder.errors.jump)) return std::nullopt;
    if (!decoder.readHeader(jpeg)) return std::nullopt;
    jpeg_decompress_struct& cinfo = decoder.cinfo;
    if (static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height > maxPixels) return std::nullopt;

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    decoder.reduceTo(atLeast);
    jpeg_start_decompress(&cinfo);

    const size_t width = cinfo.output_width;
    if (!tryResize(picture.rgb, width * cinfo.output_height * 3) || (cmyk && !tryResize(cmykRow, width * 4)))
        return std::nullopt;
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t* rgbRow = picture.rgb.data() + cinfo.output_scanline * width * 3;
        JSAMPROW row = cmyk ? cmykRow.data() : rgbRow;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) return std::nullopt;
        if (cmyk) cmykToRgb(cmykRow.data(), rgbRow, width, cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&cinfo);
    picture.width = static_cast<int>(cinfo.output_width);
    picture.height = static_cast<int>(cinfo.output_height);
    return picture;
}

std::optional<std::vector<uint8_t>> encodeJpeg(const CoverPicture& picture, int quality) {
    if (picture.width <= 0 || picture.height <= 0 || quality < 1 || quality > 100 ||
        picture.rgb.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3)
        return std::nullopt;
    Encoder encoder;
    std::vector<uint8_t> jpeg;
    if (setjmp(encoder.errors.jump)) return std::nullopt;
    jpeg_compress_struct& cinfo = encoder.cinfo;
    jpeg_create_compress(&cinfo);
    cinfo.dest = &encoder.destination.manager;
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = static_cast<size_t>(picture.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library only reads the rows it is given.
        JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    const JOCTET* bytes = encoder.destination.data;
    if (!tryResize(jpeg, encoder.destination.used())) return std::nullopt;
    std::copy(bytes, bytes + jpeg.size(), jpeg.begin());
    return jpeg;
}
