#include "importer/ImportedCovers.h"

#include <span>
#include <string>
#include <system_error>

#include "catalogue/CoverImages.h"
#include "catalogue/FitPicture.h"
#include "catalogue/JpegCodec.h"
#include "core/PrivateFiles.h"

namespace {

// Names already taken in the folder are skipped, up to this many in a row.
constexpr int kNameAttempts = 10000;

}  // namespace

ImportedCovers::ImportedCovers(std::filesystem::path folder, const Clock& clock, FileOps& ops)
    : folder_(std::move(folder)), ops_(ops), nextNumber_(clock.now().unixSeconds) {}

ImportedCovers::~ImportedCovers() {
    for (const auto& file : written_) ops_.remove(file);
}

bool ImportedCovers::put(TNMediaObal& cover, std::string_view picture) {
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(picture.data()), picture.size());
    const auto fitted = decodeFitted(bytes, kThumbnailSide);
    const auto thumbnail = fitted ? encodeJpeg(*fitted, kThumbnailQuality) : std::nullopt;
    if (!thumbnail) return false;
    if (!makeFolderPath(folder_)) return false;
    std::error_code ec;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = "img" + std::to_string(nextNumber_++) + ".jpg";
        const int handle = ops_.createNew(folder_ / name);
        if (handle < 0) {
            if (!std::filesystem::exists(folder_ / name, ec)) return false;  // the folder takes no files
            continue;
        }
        const bool written = ops_.write(handle, bytes.data(), bytes.size()) == static_cast<long>(bytes.size());
        const bool closed = ops_.close(handle);
        written_.push_back(folder_ / name);
        if (!written || !closed) return false;
        TNString nahled;
        if (!nahled.assign(std::string_view(reinterpret_cast<const char*>(thumbnail->data()), thumbnail->size())))
            return false;
        cover.Soubor = name;
        cover.Nahled = std::move(nahled);
        return true;
    }
    return false;
}
