#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "mainwindow/ProgramObjects.h"
#include "mainwindow/WindowServices.h"
#include "online/HttpClient.h"
#include "online/OnlineResults.h"
#include "online/OnlineWindow.h"
#include "online/OnlineWorker.h"
#include "online/UploadQueue.h"

class TfrmMain;

// Ties the online worker to the main window: the window starts, restarts and stops it;
// what it finds shows in the status bar and the information bar.
class OnlineLink final : public WindowServices, public OnlineWindow {
public:
    // The window, the objects and the client must outlive the link.
    OnlineLink(TfrmMain& window, ProgramObjects& objects, HttpClient& http);
    ~OnlineLink() override;

    // The address book's birthday check, run after an accepted log-in.
    void setBirthdayCheck(std::function<void()> check) { birthdayCheck_ = std::move(check); }

    void start() override;
    void tick() override;
    // Also installs an update that has been downloaded completely.
    void stop() override;

    void showLoginProgress(bool visible) override;
    void setConnected(bool connected) override;
    void retryLoginLater() override;
    bool startUpdate(int32_t newVersion) override;
    void showNewVersionNotice() override;
    void showNews(const TNString& title, const TNString& hint) override;
    void checkBirthdays() override;
    void uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) override;

private:
    void createWorker();
    void stopWorkers();
    void runUpdate(ServerConnectionSettings settings);
    void offerUpload();
    void askUploadConsentOnce();

    TfrmMain& window_;
    ProgramObjects& o_;
    HttpClient& http_;
    std::shared_ptr<OnlineResults> results_;
    std::unique_ptr<OnlineWorker> worker_;
    UploadQueue uploads_;
    bool askingConsent_ = false;
    // TAktualizace: at most one per run.
    std::jthread update_;
    bool updateStarted_ = false;
    bool stopped_ = false;
    std::function<void()> birthdayCheck_;
};
