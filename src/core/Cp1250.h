#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/TNString.h"

// Texts live in Windows-1250; conversion happens only at the widget and file-system boundaries.
namespace cp1250 {

std::string toUtf8(std::string_view text);
inline std::string toUtf8(const TNString& text) { return toUtf8(text.view()); }
inline std::string toUtf8(const std::string& text) { return toUtf8(std::string_view(text)); }

// Nothing when the UTF-8 is malformed or holds a character Windows-1250 cannot.
std::optional<TNString> fromUtf8(std::string_view utf8);

// The code point of the UTF-8 sequence at utf8[i], moving i past it; nothing when malformed.
std::optional<char32_t> nextCodePoint(std::string_view utf8, size_t& i);
// The byte of a code point; nothing when the code page has none for it.
std::optional<unsigned char> byteOf(char32_t cp);

// Unicode code point of a byte; the five undefined bytes give the C1 control of their value.
char32_t codePoint(unsigned char byte);

}  // namespace cp1250

// The program's own texts are written in UTF-8 in the sources and held in Windows-1250.
// Every such literal is representable; a character that is not becomes '?'.
TNString cz(std::string_view utf8);
