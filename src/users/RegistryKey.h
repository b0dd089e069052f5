#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileOps.h"
#include "core/TNString.h"

// Stands in for a registry key of the current user: a text file of "Name=value" lines in
// UTF-8. Values are Windows-1250 in memory; integers are kept as their decimal text. In a
// value a backslash, a line feed and a carriage return are written as \\, \n and \r.
// Lines that are not valid UTF-8 of Windows-1250 characters or have no '=' are skipped.
struct RegistryValue {
    TNString name;
    TNString value;
};

class RegistryKey {
public:
    // A key holds a few values of paths and numbers. A larger file is no key we wrote:
    // it is taken as a key without values; values beyond the limit are dropped.
    static constexpr uint64_t kMaxFileBytes = 64 * 1024;
    static constexpr size_t kMaxValues = 256;

    // A key without values that save() creates.
    explicit RegistryKey(std::filesystem::path file);

    // Nothing when the key does not exist.
    static std::optional<RegistryKey> open(const std::filesystem::path& file);
    // The existing key, or a new one.
    static RegistryKey openOrCreate(const std::filesystem::path& file);

    const std::vector<RegistryValue>& values() const { return values_; }
    std::optional<TNString> text(std::string_view name) const;
    // Nothing when the value is missing or is no decimal 32-bit number.
    std::optional<int32_t> integer(std::string_view name) const;
    void setText(std::string_view name, const TNString& value);
    void setInteger(std::string_view name, int32_t value);

    // Writes the whole key safely, making its folder when missing.
    bool save(FileOps& ops = systemFileOps()) const;

    void parse(std::string_view fileText);
    std::string fileText() const;

private:
    std::filesystem::path file_;
    std::vector<RegistryValue> values_;
};
