/*
 * Builds a signed update from a folder and hands it to the store. The key is read first, then the
 * files are gathered and sorted, and each goes both into the manifest, with its size and hash, and
 * into the release, with its content. The manifest's text is read back as a check, signed, and
 * placed with its signature ahead of the files. The store is called once, at the very end, so a
 * problem reported earlier leaves it unchanged.
 */
#include "server/ReleasePublisher.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "online/UpdateManifest.h"

namespace fs = std::filesystem;

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

// Null stands both for a file that cannot be read and for a key of another type than Ed25519. As
// no password callback is given, OpenSSL asks for the passphrase of an encrypted key on the
// terminal.
Key readPrivateKey(const fs::path& file) {
    const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in) return nullptr;
    Key key(PEM_read_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// An Ed25519 signature is 64 bytes long. The algorithm does its own hashing, so no digest is
// named, and OpenSSL signs with it only in one call over the whole message.
std::optional<std::string> signature(EVP_PKEY* key, const std::string& message) {
    std::string out(64, '\0');
    size_t length = out.size();
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<uint8_t*>(out.data()), &length,
                       reinterpret_cast<const uint8_t*>(message.data()), message.size()) != 1 ||
        length != out.size())
        return std::nullopt;
    return out;
}

// Writes two digits per byte, the high half first: 0x3a gives "3a", and the 32 bytes of a key give
// 64 characters. Empty when the key cannot be exported.
std::string publicHex(EVP_PKEY* key) {
    uint8_t raw[32];
    size_t length = sizeof raw;
    if (EVP_PKEY_get_raw_public_key(key, raw, &length) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < length; ++i) (hex += kHex[raw[i] >> 4]) += kHex[raw[i] & 15];
    return hex;
}

std::optional<std::string> contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace

PublishResult publishRelease(ServerStore& store, int32_t version, const fs::path& folder,
                             const fs::path& privateKeyFile, int64_t now) {
    PublishResult result;
    const Key key = readPrivateKey(privateKeyFile);
    if (!key) {
        result.problem = privateKeyFile.string() + ": not a readable Ed25519 private key (PEM)";
        return result;
    }
    std::vector<fs::path> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) found.push_back(it->path());
    // A failed step of the walk ends the loop with ec set, so a folder listed only in part is
    // refused here too.
    if (ec || found.empty()) {
        result.problem = folder.string() + ": no files to publish";
        return result;
    }
    // The order of a directory walk is unspecified; sorting makes the same files give the same
    // manifest.
    std::sort(found.begin(), found.end());
    UpdateManifest manifest;
    manifest.version = version;
    Release release;
    release.version = version;
    for (const fs::path& path : found) {
        const std::string relative = path.lexically_relative(folder).generic_string();
        const auto target = updateTargetPath("?", relative);
        const auto content = contentOf(path);
        // The manifest and its signature are added under these two names below, so a file of the
        // folder may not take them.
        const bool reserved = target && (*target == UpdateManifest::kName || *target == UpdateManifest::kSignatureName);
        if (!target || reserved || !content || content->size() > UpdateManifest::kMaxFileSize) {
            result.problem = path.string() + ": cannot be published (name, size or reading)";
            return result;
        }
        UpdateFile file;
        file.path = *target;
        file.size = static_cast<uint32_t>(content->size());
        SHA256(reinterpret_cast<const uint8_t*>(content->data()), content->size(), file.sha256.data());
        manifest.files.push_back(file);
        const size_t slash = file.path.rfind('/');
        // The folder is the part before the last slash: "data/img/a.png" gives "data/img", while
        // "a.png" gives "?".
        release.files.push_back({file.path, slash == std::string::npos ? "?" : file.path.substr(0, slash), *content});
    }
    const std::string text = manifest.text();
    // What the program would refuse is not published.
    if (found.size() > UpdateManifest::kMaxFiles || !UpdateManifest::read(text)) {
        result.problem = folder.string() + ": the files do not make a valid update";
        return result;
    }
    // The signature covers these exact bytes, and the same string is stored as the manifest.
    // Changing or rebuilding the text after this point would make the two disagree.
    const auto signed_ = signature(key.get(), text);
    if (!signed_) {
        result.problem = "the manifest could not be signed";
        return result;
    }
    release.files.insert(release.files.begin(), {{std::string(UpdateManifest::kName), "?", text},
                                                 {std::string(UpdateManifest::kSignatureName), "?", *signed_}});
    store.publishRelease(release, now);
    result.publicKey = publicHex(key.get());
    // Counts the files of the folder, without the manifest and the signature.
    result.files = found.size();
    return result;
}
