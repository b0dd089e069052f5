#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "server/QueryText.h"
#include "server/ServerStore.h"

struct ServerAnswer {
    int status = 200;
    std::string body;  // "[Name:value:]" items, Windows-1250
};

struct ServerSettings {
    std::string homepage;  // "Homepage" of the log-in answer; none when empty (Windows-1250)
    // Recommendations queued per installation, and per client address, in a day.
    int32_t recommendationsPerInstallation = 5;
    int32_t recommendationsPerAddress = 20;
};

// Answers the program's requests, as a GET's target, from the store. Malformed parameters,
// unknown paths and failures of the store are answered with an error status and an
// "ErrorCode" item; nothing is stored for them. Safe to call from several threads at once.
class RequestHandler {
public:
    RequestHandler(ServerStore& store, const Clock& clock, ServerSettings settings, const CharacterOrder& order)
        : store_(store), clock_(clock), settings_(std::move(settings)), order_(order) {}

    ServerAnswer handle(std::string_view target, std::string_view clientAddress);

    // Told after a recommendation was queued.
    void onRecommendationQueued(std::function<void()> queued) { queued_ = std::move(queued); }

private:
    ServerAnswer route(const QueryText& query, std::string_view clientAddress);
    ServerAnswer logIn(const QueryText& query);
    ServerAnswer news(const QueryText& query);
    ServerAnswer updateCheck(const QueryText& query);
    ServerAnswer download(const QueryText& query);
    ServerAnswer autoFill(const QueryText& query);
    ServerAnswer upload(const QueryText& query);
    ServerAnswer recommend(const QueryText& query, std::string_view clientAddress);

    ServerStore& store_;
    const Clock& clock_;
    ServerSettings settings_;
    const CharacterOrder& order_;
    std::function<void()> queued_;
};
