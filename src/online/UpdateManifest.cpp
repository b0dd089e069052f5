/*
 * Turns the manifest's text into a checked list of files and back, and verifies Ed25519
 * signatures. read() splits the text into lines and tab-separated fields, and passes each file's
 * folder and name through updateTargetPath(), so a path in the result stays relative and free of
 * "..". Parsing and signatureValid() know nothing of each other: read() accepts unsigned text, so
 * a caller that needs a signed manifest has to call both.
 */
#include "online/UpdateManifest.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <set>

namespace {

// Compared with the whole first line, so another number after the tab refuses the manifest.
constexpr std::string_view kMagic = "LumidexUpdate\t1";

// Empty parts are kept: "a", tab, tab, "b" gives three parts, and an empty line gives one. The
// exact field counts in read() rely on this. The parts are views into the line and must not
// outlive it.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

template <class Number>
std::optional<Number> decimal(std::string_view text, Number max) {
    // Ten digits hold any 32-bit value and can't overflow the 64-bit one, so "4294967296" is seen
    // as too large instead of wrapping to 0. Signs and spaces are refused by the digit test.
    if (text.empty() || text.size() > 10) return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<Number>(value);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make a byte, the high one first: "1f" gives 1 * 16 + 15 = 31. Both letter cases are
// read.
std::optional<std::array<uint8_t, 32>> sha256Of(std::string_view hex) {
    std::array<uint8_t, 32> out{};
    if (hex.size() != 64) return std::nullopt;
    for (size_t i = 0; i < 32; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return out;
}

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::optional<std::string> updateTargetPath(std::string_view folder, std::string_view name) {
    std::string joined;
    // Any folder that starts with "?" counts as the program's folder, whatever follows.
    if (!folder.empty() && folder.front() == '?') folder = {};
    if (!folder.empty()) {
        joined = folder;
        joined += '/';
    }
    if (name.empty()) return std::nullopt;
    joined += name;
    for (char& c : joined) {
        // The cast keeps bytes from 128 up, which a signed char would make negative, from being
        // taken for control characters.
        if (static_cast<unsigned char>(c) < ' ' || c == 127) return std::nullopt;
        if (c == '\\') c = '/';
    }
    if (joined.front() == '/' || joined.find(':') != std::string::npos) return std::nullopt;
    // Runs after "\" has become "/", so "..\x" is caught as well. An empty part means a doubled or
    // trailing separator.
    for (const std::string_view part : split(joined, '/'))
        if (part.empty() || part == "." || part == "..") return std::nullopt;
    return joined;
}

std::optional<UpdateManifest> UpdateManifest::read(std::string_view text) {
    if (text.size() > kMaxText) return std::nullopt;
    // Only one final newline is dropped. A second one leaves an empty line, which has one field
    // instead of five and refuses the text.
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::vector<std::string_view> lines = split(text, '\n');
    if (lines.size() < 2 || lines[0] != kMagic) return std::nullopt;
    UpdateManifest manifest;
    const std::vector<std::string_view> version = split(lines[1], '\t');
    if (version.size() != 2 || version[0] != "version") return std::nullopt;
    const auto number = decimal<int32_t>(version[1], INT32_MAX);
    if (!number) return std::nullopt;
    manifest.version = *number;
    // At least two lines are certain here, so the subtraction can't wrap.
    if (lines.size() - 2 > kMaxFiles) return std::nullopt;
    // Holds the joined paths, so "a\b" and "a/b" count as the same file. The comparison is
    // case-sensitive.
    std::set<std::string> paths;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> f = split(lines[i], '\t');
        if (f.size() != 5 || f[0] != "file") return std::nullopt;
        UpdateFile file;
        const auto path = updateTargetPath(f[1], f[2]);
        const auto size = decimal<uint32_t>(f[3], kMaxFileSize);
        const auto sha = sha256Of(f[4]);
        if (!path || !size || !sha) return std::nullopt;
        if (!paths.insert(*path).second) return std::nullopt;  // two entries for one file
        file.path = *path;
        file.size = *size;
        file.sha256 = *sha;
        manifest.files.push_back(std::move(file));
    }
    if (manifest.files.empty()) return std::nullopt;
    return manifest;
}

// The path "bin/x" is written as folder "bin" and name "x", and a path without "/" gets the folder
// "?".
std::string UpdateManifest::text() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = std::string(kMagic) + "\nversion\t" + std::to_string(version) + "\n";
    for (const UpdateFile& file : files) {
        const size_t slash = file.path.rfind('/');
        out += "file\t";
        out += slash == std::string::npos ? std::string("?") : file.path.substr(0, slash);
        out += '\t';
        out += slash == std::string::npos ? file.path : file.path.substr(slash + 1);
        out += '\t' + std::to_string(file.size) + '\t';
        // High half first, as sha256Of() reads it: 31 becomes "1f".
        for (const uint8_t b : file.sha256) (out += kHex[b >> 4]) += kHex[b & 15];
        out += '\n';
    }
    return out;
}

bool signatureValid(std::span<const uint8_t> publicKey, std::string_view message, std::span<const uint8_t> signature) {
    // An Ed25519 public key has 32 bytes and a signature 64.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    const std::unique_ptr<EVP_PKEY, KeyDeleter> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    const std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    // The digest argument stays null because Ed25519 does its own hashing; the message is then
    // passed whole in one call.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a match. Errors may come back negative, so a plain truth test would accept
    // them.
    return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}
