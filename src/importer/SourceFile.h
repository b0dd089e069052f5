#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The whole content of a file to import. A file larger than the limit is not read.
enum class SourceRead { Ok, Unreadable, TooLarge };
inline constexpr uintmax_t kMaxSourceBytes = uintmax_t{512} << 20;
SourceRead readSourceFile(const std::filesystem::path& path, std::string& bytes, uintmax_t limit = kMaxSourceBytes);
