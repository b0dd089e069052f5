#include "online/ProxyDetection.h"

namespace {

constexpr std::string_view kTestPath = "/system/funkce/test-proxy.php";
constexpr std::string_view kTestAnswer = "[ProxyTest:1:]";

}  // namespace

std::optional<FoundProxy> parseProxyVariable(std::string_view value) {
    if (const size_t scheme = value.find("://"); scheme != std::string_view::npos) value.remove_prefix(scheme + 3);
    value = value.substr(0, value.find('/'));
    if (const size_t at = value.rfind('@'); at != std::string_view::npos) value.remove_prefix(at + 1);
    const size_t bracket = value.rfind(']');
    const size_t colon = value.rfind(':');
    FoundProxy found;
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        found.host = value.substr(0, colon);
        found.port = value.substr(colon + 1);
    } else {
        found.host = value;
    }
    if (found.host.empty()) return std::nullopt;
    return found;
}

std::optional<FoundProxy> proxyFromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* name : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY"}) {
        const char* value = lookup(name);
        if (value && *value) return parseProxyVariable(value);
    }
    return std::nullopt;
}

bool proxyTest(HttpClient& http, const std::string& server, const ProxySettings& proxy,
               std::function<bool()> cancelled) {
    HttpRequest request;
    request.url = server + std::string(kTestPath);
    request.proxy = proxy;
    request.cancelled = std::move(cancelled);
    const HttpResponse response = http.get(request);
    return response.completed && response.body == kTestAnswer;
}

ProxyDetection detectProxy(HttpClient& http, const std::string& server, bool test,
                           const std::optional<FoundProxy>& system, std::function<bool()> cancelled) {
    ProxyDetection detection;
    if (test && proxyTest(http, server, {}, cancelled)) {
        detection.result = ProxyDetection::NotNeeded;
        return detection;
    }
    if (!system) return detection;
    detection.found = system;
    detection.result = ProxyDetection::Found;
    if (test && proxyTest(http, server, {true, system->host, system->port, false, {}, {}}, cancelled))
        detection.result = ProxyDetection::FoundWorking;
    return detection;
}

void storeProxyDetection(TNSetup& setup, const ProxyDetection& detection, bool store) {
    if (detection.found) {
        setup.setText("Docasne_Proxy_Host", TNString(detection.found->host), setupType::Text);
        setup.setText("Docasne_Proxy_Port", TNString(detection.found->port), setupType::Text);
    }
    if (!store) return;
    if (detection.result == ProxyDetection::NotNeeded) {
        setup.setInt("Proxy_Pouzivat", 0, setupType::Flag);
        setup.setInt("Proxy_Overovat", 0, setupType::Flag);
    } else if (detection.result == ProxyDetection::FoundWorking) {
        setup.setInt("Proxy_Pouzivat", 1, setupType::Flag);
        setup.setText("Proxy_Host", TNString(detection.found->host), setupType::Text);
        setup.setText("Proxy_Port", TNString(detection.found->port), setupType::Text);
        setup.setInt("Proxy_Overovat", 0, setupType::Flag);
    }
}
