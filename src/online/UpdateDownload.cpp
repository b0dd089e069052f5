/*
 * Fills the staging folder in a fixed order: manifest and signature, their verification, then each
 * listed file. fetch() does all the transfers and keeps its progress solely in the length of the
 * staged file, which is how an interrupted download resumes. run() decides which files are asked
 * for and checks each one once it has reached its size.
 */
#include "online/UpdateDownload.h"

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "core/FileHandle.h"
#include "core/PrivateFiles.h"
#include "core/TextHelpers.h"
#include "online/UpdateFiles.h"
#include "users/Base64.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSignatureSize = 64;

// Widened to 64 bits, so the number compares with the unsigned 32-bit bound without sign
// conversion.
std::optional<int64_t> numberOf(const TNWebData& items, std::string_view name) {
    const int32_t i = items.find(name);
    return i < 0 ? std::nullopt : std::optional<int64_t>(items[i].number);
}

bool contains(const std::vector<std::string>& list, std::string_view name) {
    for (const auto& entry : list)
        if (entry == name) return true;
    return false;
}

}  // namespace

// Text after the last ";" is dropped: "a.exe;b.dat" gives only "a.exe".
std::vector<std::string> splitFileList(std::string_view list) {
    std::vector<std::string> names;
    for (size_t end; (end = list.find(';')) != std::string_view::npos; list.remove_prefix(end + 1))
        names.emplace_back(list.substr(0, end));
    return names;
}

bool UpdateDownload::fetch(const std::string& name, int32_t version, std::optional<uint32_t> size, uint32_t bound) {
    // The path returned here, not the name received, is used for both the staged file and the
    // request.
    const auto path = updateTargetPath("?", name);
    if (!path) return false;
    const fs::path staged = staging_ / *path;
    if (!makeFolderPath(staged.parent_path())) return false;
    // An empty file is complete at offset 0, so no chunk would ever create it; it is created here.
    // A size not yet known does not compare equal to 0.
    if (size == 0u) {
        FileHandle empty(openPrivateFile(staged, O_WRONLY | O_CREAT));
        if (empty.get() < 0) return false;
    }
    // Counts failures over the whole file; a chunk that arrives does not reset it.
    int failed = 0;
    while (!(cancelled_ && cancelled_())) {
        // Read from disk each round, so every request continues where the last append ended. With
        // full chunks, 150000 bytes are asked for at offsets 0, 65536 and 131072, the last
        // bringing 18928.
        const uint32_t offset = updateFiles::stagedSize(staged);
        if (size && offset == *size) return true;
        TNWebData items;
        const std::string request = "download.php?soubor=" + std::string(urlEncode(*path).view()) +
                                    "&verze=" + std::to_string(version) + "&odkud=" + std::to_string(offset) +
                                    "&maxlength=65536";
        if (channel_.send(request, &items, kChunkTimeout).empty()) {
            // The twentieth failure returns without a pause, so the pauses add up to at most 19 ×
            // 700 ms = 13.3 s, besides the time the requests take.
            if (++failed >= kMaxFailedChunks) return false;
            std::this_thread::sleep_for(kRetryPause);
            continue;
        }
        const int32_t data = items.find("Data");
        const auto total = numberOf(items, "Velikost");
        const auto length = numberOf(items, "Delka");
        if (items.find("ErrorCode") >= 0 || data < 0 || !total || !length) return false;
        // Only the first answer can set an unknown size. The bound is tested before the cast, so
        // the value fits 32 bits.
        if (!size) {
            if (*total > bound) return false;
            size = static_cast<uint32_t>(*total);
        }
        const auto bytes = base64::decode(items[data].value.view());
        if (!bytes) return false;
        UpdateFile file;
        file.path = *path;
        file.size = *size;
        const updateFiles::Chunk chunk{
            offset, *total, *length, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}};
        if (updateFiles::appendChunk(staged, file, chunk) != updateFiles::ChunkResult::Appended) {
            // A server that sends what it did not announce is not trusted with the rest.
            std::error_code ec;
            fs::remove(staged, ec);
            return false;
        }
    }
    // Reached only by cancellation; the staged bytes stay for a later run to continue from.
    return false;
}

std::optional<UpdateManifest> UpdateDownload::run(int32_t announced, int32_t running,
                                                  const std::vector<std::string>& fileList) {
    const std::string manifestName(UpdateManifest::kName);
    const std::string signatureName(UpdateManifest::kSignatureName);
    if (!contains(fileList, manifestName) || !contains(fileList, signatureName)) return std::nullopt;
    // The manifest decides what is downloaded, so it is fetched afresh each time.
    std::error_code ec;
    // Otherwise fetch() would continue from the old copies, and a 64-byte signature already there
    // would count as complete without a request.
    fs::remove(staging_ / manifestName, ec);
    fs::remove(staging_ / signatureName, ec);
    if (!fetch(manifestName, announced, std::nullopt, UpdateManifest::kMaxText) ||
        !fetch(signatureName, announced, kSignatureSize, kSignatureSize))
        return std::nullopt;
    const std::string text = [&] {
        std::ifstream in(staging_ / manifestName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string signature = [&] {
        std::ifstream in(staging_ / signatureName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Checked on the raw bytes before read(), so text that fails verification is never parsed.
    if (!signatureValid(publicKey_, text, {reinterpret_cast<const uint8_t*>(signature.data()), signature.size()}))
        return std::nullopt;
    std::optional<UpdateManifest> manifest = UpdateManifest::read(text);
    if (!manifest || !manifest->fits(announced, running)) return std::nullopt;
    for (const UpdateFile& file : manifest->files) {
        if (!fetch(file.path, announced, file.size, file.size)) return std::nullopt;
        // Reaching the right size does not prove the content. A file that fails is removed, or the
        // next run would find it at full size and fetch nothing; files that passed stay staged.
        if (!updateFiles::stagedFileValid(staging_ / file.path, file)) {
            fs::remove(staging_ / file.path, ec);
            return std::nullopt;
        }
    }
    return manifest;
}
