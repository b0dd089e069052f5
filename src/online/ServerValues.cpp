#include "online/ServerValues.h"

#include <algorithm>
#include <string>

#include "core/NearestLetters.h"

namespace server_values {

namespace {

bool undefinedInCp1250(unsigned char c) { return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98; }

}  // namespace

TNString fieldText(std::string_view utf8OrCp1250, int32_t capacity, bool lines) {
    // A value that reads as UTF-8 came from a server speaking it; its characters Windows-1250
    // has no place for become their nearest letters, as imported texts do.
    const bool nonAscii = std::any_of(utf8OrCp1250.begin(), utf8OrCp1250.end(), [](char c) { return c & 0x80; });
    const auto nearest = nonAscii ? nearestCp1250(utf8OrCp1250) : std::nullopt;
    const std::string_view value = nearest ? nearest->text.view() : utf8OrCp1250;
    std::string out;
    const size_t limit = capacity < 0 ? 0 : static_cast<size_t>(capacity);
    for (size_t i = 0; i < value.size() && out.size() < limit; ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            if (!lines) {
                if (!out.empty() && out.back() != ' ') out += ' ';
                continue;
            }
            if (out.size() + 2 > limit) break;
            out += "\r\n";
            continue;
        }
        if (c < 0x20 || c == 0x7F || undefinedInCp1250(c)) continue;
        out += static_cast<char>(c);
    }
    return TNString(out);
}

int32_t positiveUpTo(int32_t number, int32_t max) { return number >= 1 && number <= max ? number : 0; }

}  // namespace server_values
