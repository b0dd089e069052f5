#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "core/TNSetup.h"
#include "core/TNString.h"
#include "online/HttpClient.h"
#include "online/TNWebData.h"

// What a request to the maker's server needs from the settings, copied on the user-interface
// thread so that a worker never reads the settings itself.
struct ServerConnectionSettings {
    std::string server;  // scheme and host, without a trailing "/"
    ProxySettings proxy;

    static ServerConnectionSettings fromSetup(const TNSetup& setup);
};

// The application's requests to the maker's server: a GET of the application base address
// followed by the request text, through the proxy of the settings.
class ServerChannel {
public:
    // cancelled (the program quitting) abandons a running request; may be empty.
    ServerChannel(HttpClient& http, ServerConnectionSettings settings, std::function<bool()> cancelled = {})
        : http_(http), settings_(std::move(settings)), cancelled_(std::move(cancelled)) {}

    // The answer's text, parsed into the items when they are asked for. Empty when no answer
    // came; an empty answer gives "OK".
    TNString send(std::string_view request, TNWebData* items = nullptr,
                  std::chrono::milliseconds totalTimeout = std::chrono::seconds(30));

    std::string url(std::string_view request) const;

private:
    HttpClient& http_;
    ServerConnectionSettings settings_;
    std::function<bool()> cancelled_;
};
