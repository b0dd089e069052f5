/*
 * Manages the picture files behind covers: a source file is copied into the covers folder under a
 * freshly claimed name, then read back, scaled and stored in the cover as a small JPEG.
 * loadPicture drives that path through reserveFileName and makeThumbnail and undoes it on failure.
 * When a cover is removed, it leaves the list first, and its file follows only if the caller's
 * inUse finds no cover naming it. The object keeps references to the clock and the platform, so
 * both must outlive it.
 */
#include "catalogue/CoverImages.h"

#include <new>
#include <span>
#include <system_error>
#include <vector>

#include "catalogue/CoverMessages.h"
#include "catalogue/CoversFolder.h"
#include "catalogue/FitPicture.h"
#include "catalogue/JpegCodec.h"
#include "core/ByteStream.h"
#include "core/FileHelpers.h"
#include "core/FileOps.h"

namespace {

// Far beyond any cover scan; a larger file is not taken for a picture.
constexpr uint64_t kMaxPictureFileBytes = 256u << 20;
// Names are tried from the current second upwards; a folder that refuses this many is full.
constexpr int kNameAttempts = 10000;

std::optional<std::vector<uint8_t>> readPictureFile(const std::filesystem::path& file) {
    FileInput in;
    if (!in.open(file) || in.remaining() > kMaxPictureFileBytes) return std::nullopt;
    try {
        std::vector<uint8_t> bytes(static_cast<size_t>(in.remaining()));
        // A short read, as when the file shrinks meanwhile, counts as a failure rather than giving
        // a partly filled buffer.
        if (in.read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void removeFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace

CoverImages::CoverImages(std::filesystem::path folder, const Clock& clock, Platform& platform)
    : folder_(std::move(folder)), clock_(clock), platform_(platform) {}

bool CoverImages::loadPicture(TNMediaObal& cover, const std::filesystem::path& source) const {
    // Cleared before the first check, so the early returns leave no old picture behind.
    cover.Soubor.clear();
    cover.Nahled.clear();
    if (!fileExists(source) || !makeFolderPath(folder_)) return false;
    const std::optional<Reserved> target = reserveFileName();
    if (!target) return false;
    if (copyFile(source, target->file)) {
        // makeThumbnail finds the file through Soubor, so the name must be set before the call and
        // taken back if it fails.
        cover.Soubor = target->name;
        if (makeThumbnail(cover)) return true;
        cover.Soubor.clear();
    }
    // No cover names the copy, so nothing could ever show or remove it.
    removeFile(target->file);
    return false;
}

// Creating the file claims the name, so two pictures loaded in one second never share it.
std::optional<CoverImages::Reserved> CoverImages::reserveFileName() const {
    FileOps& ops = systemFileOps();
    const int64_t now = clock_.now().unixSeconds;
    // If img1000.jpg and img1001.jpg exist at second 1000, the third attempt claims img1002.jpg.
    for (int64_t number = now; number < now + kNameAttempts; ++number) {
        Reserved reserved;
        reserved.name = "img" + std::to_string(number) + ".jpg";
        reserved.file = folder_ / reserved.name;
        const int handle = ops.createNew(reserved.file);
        if (handle >= 0) {
            // Only the name is wanted here; the empty file stays as a placeholder for copyFile to
            // fill.
            ops.close(handle);
            return reserved;
        }
        std::error_code ec;
        if (!std::filesystem::exists(reserved.file, ec)) return std::nullopt;  // the folder takes no files
    }
    return std::nullopt;
}

bool CoverImages::makeThumbnail(TNMediaObal& cover, int side) const {
    const std::optional<std::filesystem::path> file = coverFile(folder_, cover.Soubor);
    if (!file || !fileExists(*file)) {
        reportMissingCoverFile(platform_, cover.Soubor);
        return false;
    }
    const std::optional<std::vector<uint8_t>> bytes = readPictureFile(*file);
    // An unreadable or oversized file leaves bytes empty and so ends in the same message as a
    // picture that cannot be decoded.
    const std::optional<CoverPicture> fitted = bytes ? decodeFitted(*bytes, side) : std::nullopt;
    if (!fitted) {
        reportNotJpeg(platform_);
        return false;
    }
    const std::optional<std::vector<uint8_t>> jpeg = encodeJpeg(*fitted, kThumbnailQuality);
    if (!jpeg || !cover.Nahled.assign(std::string_view(reinterpret_cast<const char*>(jpeg->data()), jpeg->size()))) {
        reportNoMemoryForCover(platform_);
        return false;
    }
    return true;
}

bool CoverImages::removeCover(TNMediaObaly& covers, int32_t index, const CoverFileInUse& inUse) const {
    if (index < 0 || index >= covers.count()) return false;
    // A copy, because remove takes away the cover that holds the name.
    const TNString soubor = covers[index].Soubor;
    covers.remove(index);
    deleteUnusedFile(soubor, inUse);
    return true;
}

void CoverImages::deleteUnusedFile(const TNString& soubor, const CoverFileInUse& inUse) const {
    if (soubor.empty() || inUse(soubor)) return;
    if (const std::optional<std::filesystem::path> file = coverFile(folder_, soubor)) removeFile(*file);
}
