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
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}
