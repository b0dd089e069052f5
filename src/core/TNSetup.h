#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/FieldIO.h"
#include "core/FileOps.h"
#include "core/SecretProtector.h"
#include "core/TNSetupItem.h"

// The settings store: named, typed entries in insertion order, filled with the built-in
// defaults, overlaid with the current user's settings file and written back as a whole.
// Used from the user-interface thread only.
class TNSetup {
public:
    static constexpr std::string_view kMagic = "QvtzMediaList_SetupFile";
    static constexpr uint16_t kVersion = 1;
    // Far more entries than the program ever keeps; bounds a damaged file and the
    // linear look-up by name.
    static constexpr int32_t kMaxEntries = 4096;

    // "lmdx1.setup.dat": the settings file in the current user's data folder.
    static std::string fileName();

    // The protector may be null; it must outlive the store.
    explicit TNSetup(SecretProtector* protector = nullptr);

    // Back to the defaults. The protector and the registered names stay.
    void reset();

    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    const TNSetupItem& at(int32_t index) const { return entries_[static_cast<size_t>(index)]; }
    // For values without a setter of their own (dates, array elements).
    TNSetupItem& at(int32_t index) { return entries_[static_cast<size_t>(index)]; }

    // Index of the entry, or -1. Names compare exactly.
    int32_t find(std::string_view name) const;
    // Finds or appends the entry and gives it the type; -1 when it cannot be added
    // (a name longer than 255 bytes, the store full, no memory).
    int32_t findOrAdd(std::string_view name, uint8_t type);

    // With an array type the value is the new element count (new elements zero or empty);
    // otherwise it replaces the number. Index of the entry, or -1.
    int32_t setInt(std::string_view name, int32_t value, uint8_t type);
    int32_t setText(std::string_view name, const TNString& text, uint8_t type);

    // Absent names give false, 0 and empty, and are not added.
    bool getFlag(std::string_view name) const;
    int32_t getInt(std::string_view name) const;
    TNString getText(std::string_view name) const;
    int32_t getTextLength(std::string_view name) const;

    // Remembered passwords. Their entries hold the protected form; a value that is not in
    // protected form is an older plain password and is protected at the next save.
    void setSecretProtector(SecretProtector* protector) { protector_ = protector; }
    void registerSecret(std::string_view name);
    // The password, or empty when there is none or it cannot be recovered (no protector).
    TNString secret(std::string_view name) const;
    // Stores the password protected; -1 when it cannot be protected (no protector, or
    // the protector fails). An empty password clears the entry.
    int32_t setSecret(std::string_view name, const TNString& plain, uint8_t type);

    // Passwords handed between dialogs in memory: never written to the file.
    void registerTransient(std::string_view name);
    // True for an entry registered as a remembered or a transient password.
    bool holdsPassword(std::string_view name) const;

    // Overlays the settings file. A missing, foreign or damaged file changes nothing and
    // gives false; the store takes the file's entries only when the whole file read cleanly.
    bool load(const std::filesystem::path& path);
    bool readFrom(InputStream& in);

    // Protects plain remembered passwords, then writes the whole store so that a failed
    // save keeps the previous file. False when the file could not be written.
    bool save(const std::filesystem::path& path, FileOps& ops = systemFileOps());
    // Never writes a password in the clear: a secret not in protected form and a transient
    // value are written empty.
    bool writeTo(FieldWriter& w) const;

private:
    void protectPlainSecrets();
    bool mustWriteEmpty(const TNSetupItem& item) const;

    std::vector<TNSetupItem> entries_;
    std::vector<TNString> secretNames_;
    std::vector<TNString> transientNames_;
    SecretProtector* protector_ = nullptr;
};
