/*
 * Gives tests a reversible, readable protection and lets them make either direction fail through a
 * flag. A text without the mark is refused by unprotect, not passed through.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SecretProtector.h"

// Stands in for the per-user protection: "ENC:" followed by the bytes in hex.
class FakeSecretProtector : public SecretProtector {
public:
    bool isProtected(const TNString& stored) const override { return stored.view().starts_with(kMark); }
    std::optional<TNString> protect(const TNString& plain) override {
        if (failProtect) return std::nullopt;
        std::string out(kMark);
        // Taken as unsigned, so a byte above 127 still gives indexes from 0 to 15: 0x9A becomes
        // "9a".
        for (const uint8_t b : plain.view()) {
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
        return TNString(out);
    }
    std::optional<TNString> unprotect(const TNString& stored) override {
        if (failUnprotect || !isProtected(stored)) return std::nullopt;
        const std::string_view hex = stored.view().substr(kMark.size());
        std::string out;
        // Reads digits in pairs, "9a" as 9 * 16 + 10 = 154; an odd last digit is ignored.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            out += static_cast<char>(kHex.find(hex[i]) * 16 + kHex.find(hex[i + 1]));
        return TNString(out);
    }

    bool failProtect = false;
    bool failUnprotect = false;

private:
    static constexpr std::string_view kMark = "ENC:";
    static constexpr std::string_view kHex = "0123456789abcdef";
};
