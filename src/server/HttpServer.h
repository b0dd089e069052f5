#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "server/RateLimiter.h"
#include "server/RequestHandler.h"

struct HttpLimits {
    // The program sends GETs only; an upload's request line stays below 8 KiB.
    size_t maxBody = 16 * 1024;
    std::chrono::seconds readTimeout{10};
    std::chrono::seconds writeTimeout{10};
    double requestsPerSecond = 50;  // per client address
    double requestBurst = 200;
    // Requests answered at once; a kept-alive connection holds one until it closes.
    size_t threads = 32;
    std::chrono::seconds keepAlive{2};
};

// The handler over HTTP (cpp-httplib): GET and HEAD only, every answer plain text in
// Windows-1250, a client over its request rate answered 429.
class HttpServer {
public:
    HttpServer(RequestHandler& handler, HttpLimits limits = {});
    ~HttpServer() { stop(); }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // The port bound (0 asks for a free one); -1 when the address cannot be bound.
    int bind(const std::string& host, int port);
    // Serves until stop(); blocks.
    void serve() { server_.listen_after_bind(); }
    // Serves on a thread of its own until stop() or destruction.
    void start();
    void stop();
    bool running() const { return server_.is_running(); }

private:
    RequestHandler& handler_;
    RateLimiter limiter_;
    httplib::Server server_;
    std::thread thread_;
};
