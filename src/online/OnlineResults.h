#pragma once

#include "core/TNSetup.h"
#include "online/OnlineWindow.h"
#include "online/ProxyDetection.h"
#include "online/RecordUpload.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"
#include "users/TNUzivatele.h"

// What the online worker found, brought into the settings, the users file and the window.
// The worker posts it; it runs on the user-interface thread only.
class OnlineReceiver {
public:
    virtual ~OnlineReceiver() = default;
    virtual void loginStarted() = 0;
    // retry: the log-in was not accepted and is asked for again later.
    virtual void loginFinished(const LoginAnswer& answer, bool retry) = 0;
    virtual void checkBirthdays() = 0;
    virtual void proxyDetected(const ProxyDetection& detection) = 0;
    // serverId: the answer's "IDZaznamu"; nothing when no usable answer came.
    virtual void uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) = 0;
};

// What the online worker starts from, copied from the settings and the users file.
struct OnlineStart {
    ServerConnectionSettings connection;
    LoginIdentity identity;
    bool proxyDetectionConcluded = false;
    // Where the system's proxy is looked up.
    EnvironmentLookup environment = ::getenv;
};

class OnlineResults final : public OnlineReceiver {
public:
    OnlineResults(TNSetup& setup, TNUzivatele& users, OnlineWindow& window)
        : setup_(setup), users_(users), window_(window) {}

    void loginStarted() override;
    void loginFinished(const LoginAnswer& answer, bool retry) override;
    void checkBirthdays() override { window_.checkBirthdays(); }
    void proxyDetected(const ProxyDetection& detection) override;
    void uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) override {
        window_.uploadAnswered(upload, serverId);
    }

    static OnlineStart start(const TNSetup& setup, const TNUzivatele& users);

private:
    void storeNews(const NewsAnswer& news);

    TNSetup& setup_;
    TNUzivatele& users_;
    OnlineWindow& window_;
};
