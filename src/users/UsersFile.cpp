// The users file: header "Qvtz_UsersFile" with one value, the active index, the accounts and
// the installation id. Version 1 held plain passwords; version 2 holds verifiers and the
// protected remembered password.
#include <new>

#include "core/SafeFile.h"
#include "users/AccountFields.h"
#include "users/TNUzivatele.h"

namespace {

// Four Text8 prefixes and two flags; version 2 adds a Text16 prefix.
constexpr uint32_t kMinAccountBytesV1 = 6;
constexpr uint32_t kMinAccountBytesV2 = 8;
static_assert(fields::minBytes(account_fields::kAccount) == kMinAccountBytesV2);

}  // namespace

bool TNUzivatele::load(const std::filesystem::path& path) {
    FileInput in;
    if (in.open(path)) return readFrom(in);
    accounts_.clear();
    active_ = -1;
    installationId_ = kNoInstallationId;
    loaded_ = true;
    return false;
}

bool TNUzivatele::readFrom(InputStream& in) {
    accounts_.clear();
    active_ = -1;
    installationId_ = kNoInstallationId;
    loaded_ = true;
    try {
        FieldReader r(in);
        const uint16_t version = readHeader(r, kMagic);
        if (version != kVersion && version != kPlainPasswordVersion) return false;
        const int32_t active = r.i4();
        std::vector<TNUzivatel> read;
        if (!readAccounts(r, version, read)) return false;
        const int32_t installationId = r.i4();
        if (!r.ok()) return false;
        if (version == kPlainPasswordVersion)
            for (auto& account : read) adoptPlainPassword(account);
        accounts_ = std::move(read);
        // The stored index must name an account.
        active_ = isValidIndex(active) ? active : -1;
        installationId_ = installationId;
        return true;
    } catch (const std::bad_alloc&) {
        accounts_.clear();
        return false;
    }
}

bool TNUzivatele::readAccounts(FieldReader& r, uint16_t version, std::vector<TNUzivatel>& out) const {
    const uint32_t count = r.u4();
    const uint32_t minBytes = version == kVersion ? kMinAccountBytesV2 : kMinAccountBytesV1;
    if (!r.countFits(count, minBytes, kMaxAccounts)) return false;
    out.resize(count);
    for (auto& account : out) fields::read(account_fields::kAccount, r, account, version);
    return r.ok();
}

// A version-1 password field holds the password itself.
void TNUzivatele::adoptPlainPassword(TNUzivatel& account) const {
    const TNString plain = account.password;
    if (plain.empty()) return;
    // When no verifier can be made now, the save tries again and refuses to write plain.
    if (TNString made = verifier_.make(plain); !made.empty()) account.password = std::move(made);
    if (!account.rememberPassword) return;
    auto stored = protector_.protect(plain);
    account.rememberedPassword = stored ? std::move(*stored) : plain;
}

bool TNUzivatele::convertPlainPasswords() {
    for (auto& account : accounts_) {
        if (account.password.empty() || verifier_.isVerifier(account.password)) continue;
        TNString made = verifier_.make(account.password);
        if (made.empty()) return false;
        account.password = std::move(made);
    }
    return true;
}

// A remembered password that still cannot be protected stays in memory and is written empty.
void TNUzivatele::protectPlainRememberedPasswords() {
    for (auto& account : accounts_) {
        if (account.rememberedPassword.empty() || protector_.isProtected(account.rememberedPassword)) continue;
        if (auto stored = protector_.protect(account.rememberedPassword))
            account.rememberedPassword = std::move(*stored);
    }
}

bool TNUzivatele::save(const std::filesystem::path& path, FileOps& ops) {
    if (!convertPlainPasswords()) return false;
    protectPlainRememberedPasswords();
    return saveSafely(
        path, [this](FieldWriter& w) { return writeTo(w); }, ops);
}

bool TNUzivatele::writeTo(FieldWriter& w) const {
    writeHeader(w, kMagic, kVersion);
    w.i4(active_);
    w.u4(static_cast<uint32_t>(accounts_.size()));
    for (const auto& account : accounts_) {
        // Never a password in the clear.
        if (!account.password.empty() && !verifier_.isVerifier(account.password)) return false;
        const bool rememberedIsSafe =
            account.rememberedPassword.empty() || protector_.isProtected(account.rememberedPassword);
        TNUzivatel stored = account;
        if (!rememberedIsSafe) stored.rememberedPassword.clear();
        fields::write(account_fields::kAccount, w, stored);
    }
    w.i4(installationId_);
    return w.ok();
}
