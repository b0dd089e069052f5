/*
 * Seals and opens short texts with OpenSSL's AES-256-GCM. seal() writes a random nonce, the
 * ciphertext and the tag into one buffer, and open() splits such a buffer by the same fixed sizes,
 * so both must agree on the layout. The associated text is not stored in it: open() needs the same
 * text again or the tag check fails. Each OpenSSL step runs only when the one before succeeded,
 * and a failure gives no value.
 */
#include "users/AesGcm.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace aes_gcm {
namespace {

// Frees the context on every way out, including the early returns.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Feeds the text that is authenticated but not encrypted.
bool authenticate(EVP_CIPHER_CTX* ctx, std::string_view associated, bool encrypting) {
    if (associated.empty()) return true;
    int unused = 0;
    // A null output pointer tells OpenSSL that the input is associated text, which must be fed
    // before the ciphertext.
    return (encrypting ? EVP_EncryptUpdate : EVP_DecryptUpdate)(ctx, nullptr, &unused, bytesOf(associated),
                                                                static_cast<int>(associated.size())) == 1;
}

}  // namespace

std::optional<std::vector<uint8_t>> seal(const ProtectorKey& key, std::string_view plain, std::string_view associated) {
    // OpenSSL takes lengths as int, so a longer text would be cut by the casts below.
    if (plain.size() > static_cast<size_t>(INT_MAX) || associated.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    // GCM keeps the length of the text: 5 bytes give 12 + 5 + 16 = 33, with the ciphertext at
    // offset 12 and the tag at 17.
    std::vector<uint8_t> sealed(kNonceSize + plain.size() + kTagSize);
    uint8_t* nonce = sealed.data();
    uint8_t* cipherText = nonce + kNonceSize;
    uint8_t* tag = cipherText + plain.size();
    const CipherContext ctx(EVP_CIPHER_CTX_new());
    // Stays 0 for an empty text, whose update is skipped; the final step then writes at the start
    // and the length check compares 0 with 0.
    int written = 0;
    int finalWritten = 0;
    // GCM's default nonce length is the 12 bytes used here.
    const bool ok = ctx && RAND_bytes(nonce, static_cast<int>(kNonceSize)) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
                    authenticate(ctx.get(), associated, true) &&
                    (plain.empty() || EVP_EncryptUpdate(ctx.get(), cipherText, &written, bytesOf(plain),
                                                        static_cast<int>(plain.size())) == 1) &&
                    EVP_EncryptFinal_ex(ctx.get(), cipherText + written, &finalWritten) == 1 &&
                    static_cast<size_t>(written + finalWritten) == plain.size() &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    if (!ok) return std::nullopt;
    return sealed;
}

std::optional<TNString> open(const ProtectorKey& key, std::span<const uint8_t> sealed, std::string_view associated) {
    // The shortest sealed value is 28 bytes, an empty text; anything shorter would make the
    // subtraction for the length wrap around.
    if (sealed.size() < kNonceSize + kTagSize || sealed.size() > static_cast<size_t>(INT_MAX) ||
        associated.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    const uint8_t* nonce = sealed.data();
    const uint8_t* cipherText = nonce + kNonceSize;
    // The reverse of the layout in seal(): 33 sealed bytes hold 5 bytes of text.
    const size_t length = sealed.size() - kNonceSize - kTagSize;
    // The tag control takes a writable pointer but only reads from it.
    std::array<uint8_t, kTagSize> tag{};
    std::copy_n(cipherText + length, kTagSize, tag.begin());

    TNString plain;
    if (!plain.resize(static_cast<int32_t>(length))) return std::nullopt;
    const CipherContext ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    int finalWritten = 0;
    // The order matters: the tag has to be set before the final step, which compares it. Until
    // that step succeeds the bytes in plain are decrypted but not verified, and must not be
    // returned.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
                    authenticate(ctx.get(), associated, false) &&
                    (length == 0 || EVP_DecryptUpdate(ctx.get(), plain.bytes(), &written, cipherText,
                                                      static_cast<int>(length)) == 1) &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), plain.bytes() + written, &finalWritten) == 1;
    if (!ok) {
        // The buffer may already hold decrypted text that failed the check. OPENSSL_cleanse is
        // used because the compiler may drop an ordinary clearing of memory that is not read
        // again.
        OPENSSL_cleanse(plain.data(), static_cast<size_t>(plain.length()));
        return std::nullopt;
    }
    return plain;
}

}  // namespace aes_gcm
