#pragma once

#include <filesystem>

#include "core/TNString.h"

// Two switches an installation carries in small files beside the program.
namespace installation {

inline constexpr const char* kPortableFile = "flashdisk.dat";
inline constexpr const char* kReferralFile = "referent.dat";
inline constexpr size_t kReferralLength = 14;

// Portable mode: "flashdisk.dat" exists and its first byte is 1.
bool readPortableFlag(const std::filesystem::path& programFolder);

// Writes "flashdisk.dat" as the one byte 1 (on) or 0 (off); false when it cannot be written,
// and the previous file is then as it was.
bool writePortableFlag(const std::filesystem::path& programFolder, bool portable);

// The digits among the first 14 bytes of "referent.dat"; empty without the file.
TNString readReferralCode(const std::filesystem::path& programFolder);

}  // namespace installation
