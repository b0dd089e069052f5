/*
 * Turns a request text into one GET and its body into text and parsed items. The connection
 * settings are read once by fromSetup(); send() works from that copy, whichever thread calls it.
 */
#include "online/ServerChannel.h"

#include "core/AppIdentity.h"
#include "online/ServerAddress.h"

ServerConnectionSettings ServerConnectionSettings::fromSetup(const TNSetup& setup) {
    ServerConnectionSettings s;
    s.server = serverAddress::effective(setup.getText(serverAddress::kSetting));
    s.proxy.use = setup.getFlag("Proxy_Pouzivat");
    s.proxy.host = setup.getText("Proxy_Host").view();
    s.proxy.port = setup.getText("Proxy_Port").view();
    s.proxy.authenticate = setup.getFlag("Proxy_Overovat");
    s.proxy.user = setup.getText("Proxy_User").view();
    s.proxy.password = setup.secret("Proxy_Pass").view();
    return s;
}

std::string ServerChannel::url(std::string_view request) const {
    return settings_.server + std::string(app::kAppBasePath) + std::string(request);
}

TNString ServerChannel::send(std::string_view request, TNWebData* items, std::chrono::milliseconds totalTimeout) {
    HttpRequest r;
    r.url = url(request);
    r.proxy = settings_.proxy;
    r.totalTimeout = totalTimeout;
    r.cancelled = cancelled_;
    const HttpResponse response = http_.get(r);
    // The items stay untouched here, so callers such as logIn() test the text for empty() before
    // they use them.
    if (!response.completed) return TNString();
    // "OK" keeps an empty answer apart from no answer; parse() finds no items in it.
    const TNString text = response.body.empty() ? TNString("OK") : TNString(response.body);
    if (items) items->parse(text.view());
    return text;
}
