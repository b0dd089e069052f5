/*
 * Turns passwords into salted verifier texts and checks typed passwords against them. make() draws
 * a salt, derives the hash and joins the fields; matches() takes the text apart with parse(),
 * derives again with the stored salt and count, and compares the hashes. Both go through derive()
 * and acceptedCount(), so what one writes the other can read. Stored text without the leading
 * separator is compared directly as a password.
 */
#include "users/Pbkdf2PasswordVerifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "users/Base64.h"

namespace {

constexpr std::string_view kPrefix = "$pbkdf2-sha256$";
constexpr char kSeparator = '$';
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;

using Hash = std::array<uint8_t, kHashSize>;

struct VerifierFields {
    uint32_t iterations;
    std::vector<uint8_t> salt;
    std::vector<uint8_t> hash;
};

bool acceptedCount(uint32_t iterations) {
    return iterations >= Pbkdf2PasswordVerifier::kMinIterations && iterations <= Pbkdf2PasswordVerifier::kMaxIterations;
}

std::optional<uint32_t> parseCount(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so "600000x" is caught by the end
    // test. A number too large for 32 bits sets the error instead.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Nothing unless every field is present and well formed.
std::optional<VerifierFields> parse(std::string_view text) {
    if (!text.starts_with(kPrefix)) return std::nullopt;
    text.remove_prefix(kPrefix.size());
    const size_t countEnd = text.find(kSeparator);
    // A missing first separator is passed on as npos, because searching from npos + 1 would wrap
    // round to 0. The next test then covers both missing separators and also refuses a third one.
    const size_t saltEnd = countEnd == std::string_view::npos ? countEnd : text.find(kSeparator, countEnd + 1);
    if (saltEnd == std::string_view::npos || text.find(kSeparator, saltEnd + 1) != std::string_view::npos)
        return std::nullopt;

    const auto count = parseCount(text.substr(0, countEnd));
    auto salt = base64::decode(text.substr(countEnd + 1, saltEnd - countEnd - 1));
    auto hash = base64::decode(text.substr(saltEnd + 1));
    // The salt may be longer than 16 bytes, but the hash must have exactly 32, the length that
    // derive() produces.
    if (!count || !acceptedCount(*count) || !salt || salt->size() < kSaltSize || !hash || hash->size() != kHashSize)
        return std::nullopt;
    return VerifierFields{*count, std::move(*salt), std::move(*hash)};
}

std::optional<Hash> derive(const TNString& password, std::span<const uint8_t> salt, uint32_t iterations) {
    Hash hash{};
    const bool ok =
        PKCS5_PBKDF2_HMAC(password.data(), password.length(), salt.data(), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(hash.size()), hash.data()) == 1;
    if (!ok) return std::nullopt;
    return hash;
}

bool sameBytes(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    // CRYPTO_memcmp takes one length for both buffers, so the sizes must agree first. Its running
    // time does not depend on where the bytes differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool Pbkdf2PasswordVerifier::isVerifier(const TNString& stored) const {
    // Only the first character counts. A damaged verifier thus still goes to parse() and is
    // refused, rather than being compared as if it were a plain password.
    return !stored.empty() && stored[0] == static_cast<uint8_t>(kSeparator);
}

bool Pbkdf2PasswordVerifier::matches(const TNString& password, const TNString& stored) const {
    if (!isVerifier(stored)) {
        // The old plain form: the password itself.
        return sameBytes({password.bytes(), static_cast<size_t>(password.length())},
                         {stored.bytes(), static_cast<size_t>(stored.length())});
    }
    const auto fields = parse(stored.view());
    if (!fields) return false;
    const auto hash = derive(password, fields->salt, fields->iterations);
    return hash && sameBytes(*hash, fields->hash);
}

// Empty text means failure. The salt is new each time, so two verifiers of one password differ and
// must be checked with matches(), not compared with each other.
TNString Pbkdf2PasswordVerifier::make(const TNString& password) const {
    if (!acceptedCount(iterations_)) return {};
    std::array<uint8_t, kSaltSize> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
    const auto hash = derive(password, salt, iterations_);
    if (!hash) return {};
    return TNString(std::string(kPrefix) + std::to_string(iterations_) + kSeparator + base64::encode(salt) +
                    kSeparator + base64::encode(*hash));
}
