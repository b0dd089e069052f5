#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/TNSetup.h"
#include "online/HttpClient.h"

// A proxy's host and port as the system names it.
struct FoundProxy {
    std::string host;
    std::string port;
};

// "http://user:password@host:port/" or "host:port": the host and the port; the user and
// password in the variable are not taken. Nothing for a value without a host.
std::optional<FoundProxy> parseProxyVariable(std::string_view value);

// The system's proxy: https_proxy, then http_proxy (also in capitals).
using EnvironmentLookup = std::function<const char*(const char*)>;
std::optional<FoundProxy> proxyFromEnvironment(const EnvironmentLookup& lookup = ::getenv);

// The proxy test: the server answers its test address with "[ProxyTest:1:]" through the proxy.
bool proxyTest(HttpClient& http, const std::string& server, const ProxySettings& proxy,
               std::function<bool()> cancelled = {});

struct ProxyDetection {
    enum Result { NoneFound = 0, Found = 1, FoundWorking = 2, NotNeeded = 3 };
    Result result = NoneFound;
    std::optional<FoundProxy> found;

    // Detection has concluded: a working proxy, or none is needed.
    bool concluded() const { return result == FoundWorking || result == NotNeeded; }
};

// With testing, a server reachable without a proxy needs none; otherwise the system's proxy
// is taken and, with testing, tried.
ProxyDetection detectProxy(HttpClient& http, const std::string& server, bool test,
                           const std::optional<FoundProxy>& system, std::function<bool()> cancelled = {});

// The found host and port become "Docasne_Proxy_Host" and "Docasne_Proxy_Port"; with store,
// a working proxy, or none needed, becomes the proxy setting.
void storeProxyDetection(TNSetup& setup, const ProxyDetection& detection, bool store);
