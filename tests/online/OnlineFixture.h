#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/TNSetup.h"
#include "online/CurlHttpClient.h"
#include "online/OnlineResults.h"
#include "online/OnlineWorker.h"
#include "support/FakePasswordVerifier.h"
#include "support/FakePlatform.h"
#include "support/FakeSecretProtector.h"
#include "support/LoopbackServer.h"
#include "users/TNUzivatele.h"

// The window as the online services see it, recording what they asked of it.
struct FakeOnlineWindow : OnlineWindow {
    void showLoginProgress(bool visible) override { progress.push_back(visible); }
    void setConnected(bool c) override { connected.push_back(c); }
    void retryLoginLater() override { ++retries; }
    bool startUpdate(int32_t newVersion) override {
        updates.push_back(newVersion);
        return updateStarts;
    }
    void showNewVersionNotice() override { ++notices; }
    void showNews(const TNString& title, const TNString& hint) override {
        news.push_back(std::string(title.view()) + "|" + std::string(hint.view()));
    }
    void checkBirthdays() override { ++birthdayChecks; }
    void uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) override {
        uploads.push_back({upload, serverId});
    }

    std::vector<bool> progress, connected;
    int retries = 0, notices = 0, birthdayChecks = 0;
    std::vector<int32_t> updates;
    bool updateStarts = false;
    std::vector<std::string> news;
    std::vector<std::pair<PendingUpload, std::optional<int32_t>>> uploads;
};

// The online worker against a server on 127.0.0.1 that answers each script with its body.
struct OnlineFixture : ::testing::Test {
    static constexpr const char* kAppPath = "/produkty/software/lumidex/app/";

    OnlineFixture() {
        setup.setText("AdresaServeru", TNString(server.address()), setupType::Text);
        setup.setInt("Proxy_AutomatickyZjisteno", 1, setupType::Flag);
        server.setHandler([this](const httplib::Request& request, httplib::Response& response) {
            const std::string script = request.path.substr(request.path.rfind('/') + 1);
            const auto it = bodies.find(script);
            if (it != bodies.end()) response.set_content(it->second, "text/plain");
        });
    }
    ~OnlineFixture() override {
        quit = true;
        worker.reset();
    }

    // The system's proxy comes from the test's variables, never from the machine's.
    void startWorker() {
        OnlineStart start = OnlineResults::start(setup, users);
        start.environment = [this](const char* name) {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        };
        worker = std::make_unique<OnlineWorker>(http, platform, OnlineFlags{quit, loginNow, upload, birthdays, failed},
                                                std::move(start), results);
    }

    // Runs what the worker posted until the condition holds; false after ten seconds.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            platform.runPosted();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    bool runUntilLoginsFinished(size_t count) {
        return runUntil([&] { return window.progress.size() >= 2 * count && !window.progress.back(); });
    }

    // The requests the server saw for a script, in order.
    std::vector<std::string> targetsOf(const std::string& script) const {
        std::vector<std::string> targets;
        for (const auto& seen : server.seen())
            if (seen.path == kAppPath + script) targets.push_back(seen.target);
        return targets;
    }

    std::map<std::string, std::string> environment;
    std::map<std::string, std::string> bodies;  // script name -> answer (bodies are read by the server thread
                                                // only while no test code changes them)
    LoopbackServer server;
    CurlHttpClient http;
    FakePlatform platform;
    FakeSecretProtector protector;
    FakePasswordVerifier verifier;
    TNSetup setup{&protector};
    TNUzivatele users{verifier, protector};
    FakeOnlineWindow window;
    std::shared_ptr<OnlineResults> results = std::make_shared<OnlineResults>(setup, users, window);
    std::atomic<bool> quit{false}, loginNow{true}, upload{false}, birthdays{false}, failed{false};
    std::unique_ptr<OnlineWorker> worker;
};
