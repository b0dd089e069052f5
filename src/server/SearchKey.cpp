/*
 * Reduces text to a key in which variants of spelling compare equal: no diacritics, lower case,
 * single spaces and none at the ends.
 */
#include "server/SearchKey.h"

#include "core/TextHelpers.h"

std::string searchKey(std::string_view text) {
    TNString plain(text);
    stripDiacritics(plain);
    std::string key;
    key.reserve(text.size());
    for (const char c : plain.view()) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (space) {
            if (!key.empty() && key.back() != ' ') key += ' ';
            continue;
        }
        // Only A to Z are lowered; other characters stay as stripDiacritics left them.
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

// Moves the last word to the front: "a b c" gives "c a b".
std::string surnameFirst(std::string_view key) {
    const size_t space = key.rfind(' ');
    if (space == std::string_view::npos) return std::string(key);
    return std::string(key.substr(space + 1)) + " " + std::string(key.substr(0, space));
}
