/*
 * Mails the queued recommendations over SMTP from a background thread. Each round reads the
 * store's outbox, builds a message per entry, feeds it to libcurl through a read callback and
 * marks the entry sent only after the transfer succeeded. wake() and the destructor reach the
 * thread through two flags under one mutex; the sending runs without that lock, so wake() never
 * waits for the relay.
 */
#include "server/RecommendationMailer.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "core/Cp1250.h"

namespace {

struct Upload {
    std::string text;
    size_t at = 0;
};

// libcurl calls this again and again until it returns 0, the end of the message. With 100 bytes
// left and room for 64 it copies 64, then 36, then returns 0.
size_t readMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, upload->text.size() - upload->at);
    std::memcpy(buffer, upload->text.data() + upload->at, n);
    upload->at += n;
    return n;
}

// The addresses passed the program's own check: letters, digits and "_.@-" only, so no
// header can be smuggled in through them.
std::string message(const SmtpRelay& relay, const QueuedRecommendation& r) {
    std::string body = cp1250::toUtf8(r.text);
    std::string crlf;
    for (const char c : body) {
        // Only a bare LF gets a CR in front: "a\nb\r\n" becomes "a\r\nb\r\n".
        if (c == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
        crlf += c;
    }
    return "From: " + relay.from + "\r\nTo: " + r.recipient + "\r\nReply-To: " + r.sender +
           "\r\nSubject: Doporuceni programu Lumidex\r\nMIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" +
           crlf + "\r\n";
}

}  // namespace

bool sendRecommendation(const SmtpRelay& relay, const QueuedRecommendation& r) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return false;
    // libcurl keeps just a pointer to this object and to the recipient list, so both must live
    // until curl_easy_perform returns.
    Upload upload{message(relay, r)};
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + r.recipient + ">").c_str());
    const std::string from = "<" + relay.from + ">";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, relay.url.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // smtps:// is TLS from the start; smtp:// takes STARTTLS when the relay offers it.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (!relay.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, relay.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, relay.password.c_str());
    }
    const CURLcode result = curl_easy_perform(c);
    curl_slist_free_all(recipients);
    return result == CURLE_OK;
}

// thread_ is the last member, so the mutex, the flags and the relay are ready before run() starts.
RecommendationMailer::RecommendationMailer(ServerStore& store, SmtpRelay relay)
    : store_(store), relay_(std::move(relay)), thread_([this] { run(); }) {}

RecommendationMailer::~RecommendationMailer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a round in progress to end, because run() looks at stopping_ only between rounds.
    thread_.join();
}

void RecommendationMailer::wake() {
    {
        const std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_all();
}

void RecommendationMailer::run() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Running out of the minute starts a round just as a wake() does. pending_ begins as
            // true, so the first round comes at once.
            wake_.wait_for(lock, std::chrono::minutes(1), [this] { return pending_ || stopping_; });
            if (stopping_) return;
            // Cleared before the outbox is read: a wake() that comes during the sending sets it
            // again and brings another round.
            pending_ = false;
        }
        try {
            for (const QueuedRecommendation& r : store_.outbox(true)) {
                if (!sendRecommendation(relay_, r)) break;  // the relay is down: try again later
                store_.markSent(r.id);
            }
        } catch (const std::exception&) {
            // The store is unavailable for now; the next round tries again.
        }
    }
}
