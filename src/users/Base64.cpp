/*
 * Wraps OpenSSL's block coder, correcting its lengths for the closing zero byte and the padding.
 * decode() ends by calling encode(), which makes it strict.
 */
#include "users/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace base64 {

std::string encode(std::span<const uint8_t> bytes) {
    // Keeps the encoded length, four characters for three bytes, within int; longer input gives an
    // empty text.
    if (bytes.size() > static_cast<size_t>(INT_MAX / 4 * 3)) return {};
    // For 4 bytes this is 4 * 2 + 1 = 9, cut to 8 below.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock adds a zero byte
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    if (static_cast<size_t>(decoded) != bytes.size() || padding > bytes.size()) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    // Catches stray bits: "QR==" decodes to the same byte as "QQ==", so it is refused.
    if (encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace base64
