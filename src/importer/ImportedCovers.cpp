/*
 * Stores the pictures of an import as JPEG files and fills the covers that name them. put converts
 * the bytes, looks the result up by digest and, for a new picture, makes the thumbnail, checks the
 * limit and has write create the file; share then fills the cover. The destructor removes the
 * files listed in written_, so keep() has to be called once the import has succeeded, and count()
 * read before it, since keep() empties that list. The FileOps object must outlive this one.
 */
#include "importer/ImportedCovers.h"

#include <openssl/evp.h>

#include <span>
#include <system_error>

#include "catalogue/CoverImages.h"
#include "catalogue/FitPicture.h"
#include "catalogue/JpegCodec.h"
#include "core/PrivateFiles.h"
#include "importer/PictureAsJpeg.h"

namespace {

// Names already taken in the folder are skipped, up to this many in a row.
constexpr int kNameAttempts = 10000;

// Gives the raw digest bytes, not hex. An empty result means hashing failed; put then writes the
// picture as new and does not remember it.
std::string sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// A larger unit is used only when it divides evenly, so the limit is named exactly: 1536 MiB stays
// "1536 MiB", not a rounded "2 GiB".
std::string amount(uint64_t bytes) {
    constexpr uint64_t kMiB = uint64_t{1} << 20;
    constexpr uint64_t kGiB = uint64_t{1} << 30;
    if (bytes >= kGiB && bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bajtů";
}

}  // namespace

std::optional<uint64_t> diskFreeSpace(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto space = std::filesystem::space(folder, ec);
    if (ec) return std::nullopt;
    // `available` is what an ordinary process may use, which can be less than all free space.
    return space.available;
}

ImportedCovers::ImportedCovers(std::filesystem::path folder, const Clock& clock, FileOps& ops, CoverLimits limits,
                               FreeSpace freeSpace)
    : folder_(std::move(folder)),
      ops_(ops),
      limits_(limits),
      freeSpace_(std::move(freeSpace)),
      nextNumber_(clock.now().unixSeconds) {}

ImportedCovers::~ImportedCovers() {
    for (const auto& file : written_) ops_.remove(file);
}

ImportReason ImportedCovers::share(const Stored& stored, TNMediaObal& cover) {
    TNString nahled;
    // Copied aside first, so running out of memory here leaves the cover untouched.
    if (!nahled.assign(stored.nahled.view())) return "nedostatek paměti";
    cover.Soubor = stored.soubor;
    cover.Nahled = std::move(nahled);
    return std::nullopt;
}

ImportReason ImportedCovers::put(TNMediaObal& cover, std::string_view given) {
    const auto jpeg = pictureAsJpeg(given);
    if (!jpeg) return "obrázek není JPEG, PNG, GIF, WebP ani BMP, nebo je poškozený";
    const std::string_view picture = *jpeg;
    const std::string digest = sha256(picture);
    if (const auto found = byDigest_.find(digest); !digest.empty() && found != byDigest_.end())
        return share(found->second, cover);
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(picture.data()), picture.size());
    // The thumbnail comes before write, so a picture that cannot be decoded creates no file.
    const auto fitted = decodeFitted(bytes, kThumbnailSide);
    const auto thumbnail = fitted ? encodeJpeg(*fitted, kThumbnailQuality) : std::nullopt;
    if (!thumbnail) return "obrázek je poškozený";
    // Repeated pictures have returned above and use up none of the limit.
    if (newBytes_ + picture.size() > limits_.newBytes)
        return "nové obrázky jednoho importu mohou mít dohromady nejvýše " + amount(limits_.newBytes);
    Stored stored;
    if (ImportReason bad = write(picture, *thumbnail, stored)) return bad;
    newBytes_ += picture.size();
    if (ImportReason bad = share(stored, cover)) return bad;
    if (!digest.empty()) byDigest_.emplace(digest, std::move(stored));
    return std::nullopt;
}

ImportReason ImportedCovers::write(std::string_view picture, const std::vector<uint8_t>& thumbnail, Stored& stored) {
    constexpr std::string_view kNotWritten = "obrázek nelze uložit do složky obalů";
    if (!makeFolderPath(folder_)) return std::string(kNotWritten);
    std::error_code ec;
    const auto free = freeSpace_(folder_);
    // Unknown free space is refused like too little. With the default limits a picture of 1 MiB
    // needs 65 MiB free.
    if (!free || *free < picture.size() + limits_.spareBytes) return "na disku se složkou obalů není dost místa";
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = "img" + std::to_string(nextNumber_++) + ".jpg";
        const int handle = ops_.createNew(folder_ / name);
        if (handle < 0) {
            // createNew fails both for a taken name and for a folder that cannot be written; only
            // a name that exists is worth another number.
            if (!std::filesystem::exists(folder_ / name, ec)) return std::string(kNotWritten);  // takes no files
            continue;
        }
        const auto* data = reinterpret_cast<const uint8_t*>(picture.data());
        const bool written = ops_.write(handle, data, picture.size()) == static_cast<long>(picture.size());
        // Closed even after a short write, so the handle is not leaked.
        const bool closed = ops_.close(handle);
        written_.push_back(folder_ / name);
        if (!written || !closed) return std::string(kNotWritten);
        if (!stored.nahled.assign(std::string_view(reinterpret_cast<const char*>(thumbnail.data()), thumbnail.size())))
            return "nedostatek paměti";
        stored.soubor = TNString(name);
        return std::nullopt;
    }
    return std::string(kNotWritten);
}
