/*
 * Writes a users file into memory field by field and hands back its bytes, so a test can put a
 * file of a chosen version on disk without going through the account list's own saving. Small
 * account records to feed it are built here too, along with a password verifier whose making step
 * yields an empty text, for the path where no verifier can be had.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "support/FakePasswordVerifier.h"
#include "support/FakeSecretProtector.h"
#include "users/TNUzivatel.h"

// A verifier that cannot make new verifiers (no random salt to be had).
class BrokenPasswordVerifier : public FakePasswordVerifier {
public:
    TNString make(const TNString&) const override { return {}; }
};

// The bytes of a users file as the given version lays it out.
inline std::vector<uint8_t> usersFileBytes(uint16_t version, int32_t active, const std::vector<TNUzivatel>& accounts,
                                           int32_t installationId) {
    MemoryOutput out;
    FieldWriter w(out);
    writeHeader(w, "Qvtz_UsersFile", version);
    w.i4(active);
    w.u4(static_cast<uint32_t>(accounts.size()));
    for (const auto& a : accounts) {
        w.text8(a.login);
        w.text8(a.displayName);
        w.text8(a.password);
        w.text8(a.reminder);
        w.boolean(a.rememberPassword);
        w.boolean(a.autoLogin);
        // Only from version 2 does a record carry this field; a version 1 record ends after the
        // two flags.
        if (version >= 2) w.text16(a.rememberedPassword);
    }
    w.i4(installationId);
    return out.bytes();
}

// The password goes into the record exactly as given, so a caller who needs a verifier there must
// pass one already made.
inline TNUzivatel account(std::string_view login, std::string_view password = "", bool remember = false,
                          std::string_view remembered = "") {
    TNUzivatel a;
    a.login = login;
    a.displayName = login;
    a.password = password;
    a.rememberPassword = remember;
    a.rememberedPassword = remembered;
    return a;
}
