#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TNString.h"
#include "core/platform/Platform.h"
#include "online/ServerChannel.h"

// Recommending the program to a friend through the maker's server.
namespace recommendation {

inline constexpr int32_t kMinTextLength = 20;
// The server sends the text on as an e-mail: it is not a place for a book.
inline constexpr int32_t kMaxTextLength = 2000;

// The first check an e-mail address fails, as the message shown for it (the sample address
// line included); nothing for a valid address.
std::optional<TNString> addressProblem(std::string_view address);

// The request: the addresses URL-encoded as typed, the text without Czech diacritics.
std::string request(int32_t installationId, const TNString& from, const TNString& to, const TNString& text);

}  // namespace recommendation

// An answer that carries "ReturnCode" and "ReturnText".
struct ReturnCodeAnswer {
    int32_t code = -2;  // -2 no answer, -1 an answer without "ReturnCode"
    TNString text;
};

ReturnCodeAnswer sendWithReturnCode(ServerChannel& channel, std::string_view request);

// Code 1 shows the server's text titled "Dokončeno"; -2 and -1 the connection messages, any
// other code the server's text, as errors.
void showReturnCode(Platform& platform, const ReturnCodeAnswer& answer);
