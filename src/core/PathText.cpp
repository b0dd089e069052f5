/*
 * Converts both ways through UTF-8; the char8_t strings make std::filesystem take the bytes as
 * UTF-8 whatever the locale.
 */
#include "core/PathText.h"

#include "core/Cp1250.h"

std::filesystem::path toPath(const TNString& text) {
    const std::string utf8 = cp1250::toUtf8(text);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<TNString> fromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return cp1250::fromUtf8(std::string(utf8.begin(), utf8.end()));
}
