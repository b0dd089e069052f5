#pragma once

#include "online/HttpClient.h"

// The HTTP client on libcurl: a fresh handle per request, certificates and host names
// verified, only http and https, no redirects followed.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    HttpResponse get(const HttpRequest& request) override;
};
