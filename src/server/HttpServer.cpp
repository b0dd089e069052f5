/*
 * Puts the request handler behind an HTTP server. The pre-routing hook does the real work: it
 * applies the rate limit and answers a GET or HEAD without a body itself, so the routes registered
 * after it are left with refusals. The order of calls is bind, then start or serve, then stop.
 */
#include "server/HttpServer.h"

namespace {

constexpr const char* kContentType = "text/plain; charset=windows-1250";

}  // namespace

HttpServer::HttpServer(RequestHandler& handler, HttpLimits limits)
    : handler_(handler), limiter_(limits.requestsPerSecond, limits.requestBurst) {
    server_.set_payload_max_length(limits.maxBody);
    server_.set_read_timeout(limits.readTimeout);
    server_.set_write_timeout(limits.writeTimeout);
    server_.set_keep_alive_timeout(limits.keepAlive.count());
    // The server takes ownership of the pool. The lambda copies the number because it is called
    // when listening begins, after the constructor's limits are gone.
    server_.new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
    // Runs on the pool's threads, so the limiter and the handler must bear simultaneous calls.
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!limiter_.allow(request.remote_addr)) {
            response.status = 429;
            response.set_content("[ErrorCode:Too many requests:]", kContentType);
            return httplib::Server::HandlerResponse::Handled;
        }
        // Unhandled passes the request on to the routes below: a GET with Content-Length 5 gets
        // 413, a POST gets 405.
        const bool body = request.has_header("Transfer-Encoding") ||
                          (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
        if (body || (request.method != "GET" && request.method != "HEAD"))
            return httplib::Server::HandlerResponse::Unhandled;
        const ServerAnswer answer = handler_.handle(request.target, request.remote_addr);
        response.status = answer.status;
        response.set_content(answer.body, kContentType);
        return httplib::Server::HandlerResponse::Handled;
    });
    // What the program never sends. A body beyond the limit is answered 413 by the library
    // before this, read and thrown away unstored.
    server_.Get(".*", [](const httplib::Request&, httplib::Response& response) {
        response.status = 413;
        response.set_content("[ErrorCode:No request body accepted:]", kContentType);
    });
    const auto notAllowed = [](const httplib::Request&, httplib::Response& response) {
        response.status = 405;
        response.set_header("Allow", "GET, HEAD");
        response.set_content("[ErrorCode:GET only:]", kContentType);
    };
    server_.Post(".*", notAllowed);
    server_.Put(".*", notAllowed);
    server_.Patch(".*", notAllowed);
    server_.Delete(".*", notAllowed);
    server_.Options(".*", notAllowed);
}

int HttpServer::bind(const std::string& host, int port) {
    if (port == 0) return server_.bind_to_any_port(host);
    return server_.bind_to_port(host, port) ? port : -1;
}

void HttpServer::start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing to a server that has not begun to listen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpServer::stop() {
    // The order matters: stop makes listen_after_bind return, and the join waits for exactly that.
    // A second call, such as the destructor's, finds no thread to join.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}
