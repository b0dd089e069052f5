/*
 * Handles an update in two separate steps that meet only on disk, in the numbered folders under
 * "Update". checkAndDownload() asks the server and lets UpdateDownload fill such a folder;
 * installStaged() picks a folder later and keeps no memory of the earlier checks, so it verifies
 * the signature and the manifest again before it installs.
 */
#include "online/UpdateCheck.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "core/AppIdentity.h"
#include "online/UpdateDownload.h"
#include "online/UpdateFiles.h"
#include "online/UpdatePublicKey.h"

namespace fs = std::filesystem;

namespace update {

namespace {

// Binary mode matters: the signature covers the exact bytes, and line-end translation would change
// them. A file that cannot be opened reads as empty text.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The staged versions newer than the running one, newest first.
std::optional<int32_t> newestStaged(const fs::path& programFolder, int32_t running) {
    // Directory order is unspecified, so the highest number seen is kept: running 120 with folders
    // 118, 130 and 121 gives 130.
    std::optional<int32_t> newest;
    std::error_code ec;
    // With the error code, a missing "Update" folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(programFolder / "Update", ec)) {
        const std::string name = entry.path().filename().string();
        // At most nine digits means at most 999999999, which fits int32_t, so std::stoi cannot
        // throw.
        if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int32_t version = std::stoi(name);
        if (version > running && (!newest || version > *newest)) newest = version;
    }
    return newest;
}

}  // namespace

fs::path stagingFolder(const fs::path& programFolder, int32_t version) {
    return programFolder / "Update" / std::to_string(version);
}

Outcome checkAndDownload(ServerChannel& channel, const fs::path& programFolder, std::span<const uint8_t> publicKey,
                         int32_t running, std::function<bool()> cancelled) {
    Outcome outcome;
    TNWebData items;
    if (channel.send("aktualizace.php?verze=" + std::to_string(running), &items).empty()) return outcome;
    if (const int32_t error = items.find("ErrorCode"); error >= 0) {
        outcome.kind = Outcome::ServerError;
        outcome.message = items[error].value;
        return outcome;
    }
    const int32_t version = items.find("NovaVerze");
    const int32_t files = items.find("SeznamSouboru");
    // From here on the server has answered, so an incomplete offer, or a cancellation before the
    // download, reports NotOffered rather than NoAnswer.
    outcome.kind = Outcome::NotOffered;
    // The folder list only has to be present; its value is not used. The cancellation test must
    // stay ahead of the std::move of cancelled below.
    if (version < 0 || files < 0 || items.find("SeznamSlozek") < 0 || (cancelled && cancelled())) return outcome;
    outcome.version = items[version].number;
    // The folders come from the signed manifest, not from the unsigned list.
    UpdateDownload download(channel, stagingFolder(programFolder, outcome.version), publicKey, std::move(cancelled));
    outcome.kind = download.run(outcome.version, running, splitFileList(items[files].value.view()))
                       ? Outcome::Downloaded
                       : Outcome::Failed;
    return outcome;
}

bool installStaged(const fs::path& programFolder, std::span<const uint8_t> publicKey, int32_t running) {
    const std::optional<int32_t> version = newestStaged(programFolder, running);
    if (!version) return false;
    const fs::path staging = stagingFolder(programFolder, *version);
    const std::string text = fileText(staging / UpdateManifest::kName);
    const std::string signature = fileText(staging / UpdateManifest::kSignatureName);
    if (!signatureValid(publicKey, text, {reinterpret_cast<const uint8_t*>(signature.data()), signature.size()}))
        return false;
    const std::optional<UpdateManifest> manifest = UpdateManifest::read(text);
    // Ties the signed manifest to the folder's number, so a valid manifest staged under another
    // version is not installed.
    if (!manifest || !manifest->fits(*version, running)) return false;
    if (!updateFiles::install(programFolder, staging, *manifest)) return false;
    // Reached only after a successful install; an earlier return leaves both files, so a later
    // call can try again. A failed removal does not change the result.
    std::error_code ec;
    fs::remove(staging / UpdateManifest::kName, ec);
    fs::remove(staging / UpdateManifest::kSignatureName, ec);
    return true;
}

std::span<const uint8_t> makersPublicKey() { return kBuiltInPublicKey; }

}  // namespace update
