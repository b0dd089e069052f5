#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/platform/Platform.h"
#include "online/HttpClient.h"
#include "online/OnlineResults.h"
#include "online/RecordUpload.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"

// The request flags the online worker shares with the user-interface thread.
struct OnlineFlags {
    std::atomic<bool>& quit;
    std::atomic<bool>& loginNow;
    std::atomic<bool>& uploadRecords;
    std::atomic<bool>& checkBirthdays;
    std::atomic<bool>& failed;  // set when the loop ended by an error
};

// TOnline: logs in to the maker's server when asked, fetches the news, asks for the
// birthday check and sends the record uploads it is handed. It works on its own copies; what it finds is posted to the
// receiver on the user-interface thread, and dropped when the receiver has gone.
class OnlineWorker {
public:
    static constexpr std::chrono::milliseconds kPause{100};

    OnlineWorker(HttpClient& http, Platform& platform, OnlineFlags flags, OnlineStart start,
                 std::weak_ptr<OnlineReceiver> receiver);
    // Stops and waits; a running request is abandoned at once.
    ~OnlineWorker();
    OnlineWorker(const OnlineWorker&) = delete;
    OnlineWorker& operator=(const OnlineWorker&) = delete;

    // New server or proxy settings (the user saved the page "Proxy").
    void setConnectionSettings(ServerConnectionSettings settings);
    // A record's upload, sent on the worker's next pass; its answer goes to the receiver. A
    // request handed over while another waits replaces it.
    void startUpload(PendingUpload upload);

private:
    void run();
    void logInOnce();
    void detectProxyOnce();
    void uploadOnce();
    bool cancelled() const { return flags_.quit || stopping_; }
    void post(std::function<void(OnlineReceiver&)> task);
    ServerConnectionSettings connectionSettings() const;

    HttpClient& http_;
    Platform& platform_;
    OnlineFlags flags_;
    mutable std::mutex settingsMutex_;
    ServerConnectionSettings settings_;
    std::optional<PendingUpload> upload_;  // guarded by settingsMutex_
    LoginIdentity identity_;
    bool proxyConcluded_;
    EnvironmentLookup environment_;
    std::weak_ptr<OnlineReceiver> receiver_;
    std::atomic<bool> stopping_{false};
    std::jthread thread_;
};
