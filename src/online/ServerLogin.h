#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TNString.h"
#include "online/ServerChannel.h"

// What the installation tells the server about itself at log-in.
struct LoginIdentity {
    int32_t installationId = -1;  // -1 until the server has assigned one
    int32_t newsId = -1;          // of the last news received
    int32_t newsTime = -1;
};

struct NewsAnswer {
    std::optional<int32_t> id, time;
    std::optional<TNString> title, text, link;
    bool complete() const { return id && time && title && text && link; }
};

struct LoginAnswer {
    bool answered = false;
    bool accepted = false;
    std::optional<int32_t> installationId;
    std::optional<int32_t> newestVersion;
    std::optional<TNString> homepage;
    NewsAnswer news;
};

namespace serverRequest {
// The salt value of the log-in and the auto-fill.
inline constexpr std::string_view kSalt = "qmv";
std::string login(int32_t installationId);
std::string news(const LoginIdentity& identity);
}  // namespace serverRequest

// The log-in and, when the server answered, the news. The identity takes the installation id
// and the news' id and time the server gave, for the next requests.
LoginAnswer logIn(ServerChannel& channel, LoginIdentity& identity);
