#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

// An HTTP proxy; off means no proxy at all, whatever the environment says.
struct ProxySettings {
    bool use = false;
    std::string host;
    std::string port;
    bool authenticate = false;
    std::string user;
    std::string password;
};

struct HttpRequest {
    static constexpr size_t kMaxBody = 1024 * 1024;

    std::string url;
    ProxySettings proxy;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    // A longer body fails the request instead of filling memory.
    size_t maxBody = kMaxBody;
    // Asked every few milliseconds while the request runs; true abandons it (the program
    // quits). May be empty.
    std::function<bool()> cancelled;
};

struct HttpResponse {
    // False when no answer came (no connection, time-out, cancelled, body too long).
    bool completed = false;
    long status = 0;
    std::string body;
};

// Sends a GET and returns the answer. Every call stands alone: no connection, cookie or
// setting is shared between calls, so calls may come from several threads at once.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResponse get(const HttpRequest& request) = 0;
};
