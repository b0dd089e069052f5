#include "online/ServerAddress.h"

#include "core/AppIdentity.h"

namespace serverAddress {

namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

// 127.x.y.z written as digits only: a name such as "127.example.org" is not this computer.
bool isLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    return host.find_first_not_of("0123456789.") == std::string_view::npos;
}

// The host part of what follows the scheme: up to a port or a path.
std::string_view hostOf(std::string_view rest) {
    if (rest.starts_with("[")) {
        const size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find_first_of(":/"));
}

}  // namespace

std::string defaultAddress() { return std::string(kHttps) + std::string(app::kWebHost); }

bool acceptable(std::string_view address) {
    const bool secure = address.starts_with(kHttps);
    if (!secure && !address.starts_with(kHttp)) return false;
    const std::string_view rest = address.substr(secure ? kHttps.size() : kHttp.size());
    for (const char c : rest)
        if (static_cast<unsigned char>(c) <= ' ' || c == '@' || c == '?' || c == '#' || c == '\\' || c >= 127)
            return false;
    const std::string_view host = hostOf(rest);
    if (host.empty()) return false;
    return secure || isLoopback(host);
}

std::string effective(const TNString& setting) {
    std::string_view address = setting.view();
    while (address.ends_with('/')) address.remove_suffix(1);
    return acceptable(address) ? std::string(address) : defaultAddress();
}

}  // namespace serverAddress
