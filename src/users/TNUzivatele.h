#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "core/FileOps.h"
#include "core/PasswordVerifier.h"
#include "core/SecretProtector.h"
#include "users/TNUzivatel.h"

// The local accounts and the users file they share, with the installation id the maker's
// server assigned. Passwords are kept as verifiers and remembered passwords in protected
// form; neither is written in the clear. Used from the user-interface thread only.
class TNUzivatele {
public:
    static constexpr std::string_view kMagic = "Qvtz_UsersFile";
    static constexpr uint16_t kVersion = 2;
    static constexpr uint16_t kPlainPasswordVersion = 1;
    // Far more accounts than one computer has; bounds what a damaged file can make us allocate.
    static constexpr int32_t kMaxAccounts = 1000;
    static constexpr int32_t kNoInstallationId = -1;

    // add() results besides the new index.
    static constexpr int32_t kNameTaken = -2;
    static constexpr int32_t kAddFailed = -1;

    // "lmdx1.users.dat"
    static std::string fileName();

    // Both must outlive the list.
    TNUzivatele(const PasswordVerifier& verifier, SecretProtector& protector);

    // Reads the users file. A missing, foreign or damaged file leaves the list empty and the
    // installation id unset, and gives false. Either way the list counts as loaded.
    bool load(const std::filesystem::path& path);
    bool readFrom(InputStream& in);
    bool loaded() const { return loaded_; }

    // Writes version 2 so that a failed save keeps the previous file. Old plain passwords
    // are turned into verifiers first; false (file untouched) when one cannot be.
    bool save(const std::filesystem::path& path, FileOps& ops = systemFileOps());
    bool writeTo(FieldWriter& w) const;

    int32_t count() const { return static_cast<int32_t>(accounts_.size()); }
    const TNUzivatel& at(int32_t index) const { return accounts_[static_cast<size_t>(index)]; }
    bool isValidIndex(int32_t index) const { return index >= 0 && index < count(); }

    // -1 when no account is active.
    int32_t active() const { return active_; }
    bool setActive(int32_t index);
    // The active account's log-in name; empty when none is active.
    std::string_view activeLogin() const;

    int32_t installationId() const { return installationId_; }
    void setInstallationId(int32_t id) { installationId_ = id; }

    // The new index; kNameTaken when the lower-cased name exists; kAddFailed when the list
    // is full, memory runs out or no verifier can be made. An empty password means none.
    int32_t add(std::string_view login, const TNString& displayName, const TNString& password, const TNString& reminder,
                bool rememberPassword, bool autoLogin);
    // The index of the account, the name compared in lower case; -1 when there is none.
    int32_t find(std::string_view login) const;
    // Later accounts move up; the active index follows its account, or becomes -1 with it.
    bool remove(int32_t index);
    // When the list is empty: "admin" without a password becomes the only, active account.
    void ensureDefaultAccount();

    // True when the account has no password and the typed text is empty, or the text is its password.
    bool checkPassword(int32_t index, const TNString& typed) const;
    // An empty password removes it. A remembered password is replaced as well, or forgotten
    // when the new one cannot be protected. False when no verifier can be made.
    bool setPassword(int32_t index, const TNString& password);
    // The log-in page's ticks: the typed password is remembered (protected) or forgotten.
    // False when it cannot be protected; remembering is then off.
    bool setRememberPassword(int32_t index, bool remember, const TNString& typed);
    // Empty when not remembered or when the protected form cannot be turned back.
    TNString rememberedPassword(int32_t index) const;
    void setAutoLogin(int32_t index, bool autoLogin);
    void setDisplayName(int32_t index, const TNString& displayName);
    void setReminder(int32_t index, const TNString& reminder);

private:
    bool readAccounts(FieldReader& r, uint16_t version, std::vector<TNUzivatel>& out) const;
    void adoptPlainPassword(TNUzivatel& account) const;
    bool convertPlainPasswords();
    void protectPlainRememberedPasswords();

    const PasswordVerifier& verifier_;
    SecretProtector& protector_;
    std::vector<TNUzivatel> accounts_;
    int32_t active_ = -1;
    int32_t installationId_ = kNoInstallationId;
    bool loaded_ = false;
};
