#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/ServerStore.h"

// An SMTP relay the recommendations are sent through (libcurl).
struct SmtpRelay {
    std::string url;   // "smtp://host:587" or "smtps://host:465"
    std::string from;  // the envelope sender
    std::string user, password;
};

// Sends one recommendation; false when the relay did not take it.
bool sendRecommendation(const SmtpRelay& relay, const QueuedRecommendation& recommendation);

// Sends the queued recommendations through the relay on a thread of its own: when told a new
// one is queued, and every minute for those a relay failure left behind.
class RecommendationMailer {
public:
    RecommendationMailer(ServerStore& store, SmtpRelay relay);
    ~RecommendationMailer();
    RecommendationMailer(const RecommendationMailer&) = delete;
    RecommendationMailer& operator=(const RecommendationMailer&) = delete;

    void wake();

private:
    void run();

    ServerStore& store_;
    SmtpRelay relay_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = true;
    bool stopping_ = false;
    std::thread thread_;
};
