/*
 * Sends one GET through libcurl and hands back either a whole answer or one marked as not
 * completed. Each call sets up its own easy handle, adds the proxy choice and drives the transfer
 * through a multi handle, so that the cancel flag can be read between waits. The received bytes go
 * through a callback into the response's body, up to the request's limit. Only libcurl's global
 * set-up is shared, and it is done once per process before the first request.
 */
#include "online/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)";
// How often a running request looks at its cancel flag.
constexpr int kCancelPollMs = 50;

// Points into the response being filled, so that response must stay in place until the transfer
// has ended.
struct BodySink {
    std::string* body;
    size_t limit;
};

// The limit is tested before appending, so the body never grows past it. With a limit of 1000 and
// 900 bytes held, a block of 100 is taken and a block of 101 ends the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit) return 0;  // libcurl fails the transfer
    sink->body->append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};

void setProxy(CURL* easy, const ProxySettings& proxy) {
    if (!proxy.use || proxy.host.empty()) {
        // An empty proxy overrides http_proxy and the like from the environment.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        return;
    }
    const std::string address = "http://" + proxy.host + (proxy.port.empty() ? "" : ":" + proxy.port);
    curl_easy_setopt(easy, CURLOPT_PROXY, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXYTYPE, CURLPROXY_HTTP);
    // The chosen proxy serves every host; NO_PROXY from the environment does not apply.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
    if (proxy.authenticate) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
        // The safest method the proxy offers.
        curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
}

// Runs the transfer, looking at the cancel flag between waits; the result of the transfer.
CURLcode perform(CURL* easy, const std::function<bool()>& cancelled) {
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // This value stands when the loop is left by a cancel, because no finished message then
    // replaces it. The flag is read before the first step, so a request cancelled beforehand sends
    // nothing.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0) {
        if (cancelled && cancelled()) break;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // Returns early when the connection has something to do, so the wait does not slow a
        // transfer; it only bounds how long a cancel goes unseen.
        if (running > 0 && curl_multi_poll(multi.get(), nullptr, 0, kCancelPollMs, nullptr) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
    }
    int queued = 0;
    // The transfer's own result, such as a time-out, arrives only as a message here;
    // curl_multi_perform reports just the state of the multi handle.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) result = message->data.result;
    // The easy handle belongs to the caller, so it is detached before the multi handle is cleaned
    // up.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag initialised;
    // Clients may be created on several threads, and call_once keeps the global set-up to a single
    // run.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlHttpClient::get(const HttpRequest& request) {
    HttpResponse response;
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return response;
    CURL* e = easy.get();
    BodySink sink{&response.body, request.maxBody};
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
    // A redirect is therefore returned as an ordinary answer with its 3xx status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which matters because requests run on
    // threads other than the main one.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    // Refuses a body whose announced length is too long before it is read; appendBody catches one
    // that announces no length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBody));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    setProxy(e, request.proxy);

    if (perform(e, request.cancelled) != CURLE_OK) {
        // Part of a body may have arrived before the failure, and it must not be taken for an
        // answer.
        response.body.clear();
        return response;
    }
    // A 404 or 500 also gets here and counts as completed, so callers have to look at the status
    // themselves.
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &response.status);
    response.completed = true;
    return response;
}
