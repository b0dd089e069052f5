/*
 * Sends one queued recommendation through a small SMTP relay that runs on a thread of the test.
 * The store holds the message, the mailer delivers it in the background, and the test polls the
 * store until nothing is left unsent or the time is up. It then looks for the envelope, the
 * headers and the body in the conversation the relay has recorded.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "server/RecommendationMailer.h"
#include "server/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

// An SMTP relay on 127.0.0.1 that takes one message and keeps the whole conversation. Every
// wait is bounded; the listening socket is closed and the thread joined on every path.
class FakeRelay {
public:
    FakeRelay() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still 0, so bind() lets the system choose a free one. getsockname() then
        // writes the real port into the same structure.
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 1);
        // Started last, when the socket already listens, because serve() uses it at once.
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown wakes an accept() that is still waiting for a client; without it the join could
    // wait for ever if the mailer never connected.
    ~FakeRelay() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    // The thread holds a pointer to this object, so it must not be copied.
    FakeRelay(const FakeRelay&) = delete;
    FakeRelay& operator=(const FakeRelay&) = delete;

    int port() const { return port_; }
    std::string conversation() const {
        // The thread may still be adding text, so the caller gets a copy made under the lock.
        const std::lock_guard lock(mutex_);
        return conversation_;
    }

private:
    void serve() {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        // After ten seconds of silence recv() fails, which ends the loop and lets the thread
        // finish.
        timeval timeout{10, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test program.
        const auto say = [client](const std::string& line) { ::send(client, line.data(), line.size(), MSG_NOSIGNAL); };
        say("220 fake\r\n");
        // TCP does not keep lines together, so text is collected here and handled only once its
        // "\r\n" has come.
        std::string pending;
        bool data = false;
        char buffer[4096];
        for (ssize_t n; (n = ::recv(client, buffer, sizeof buffer, 0)) > 0;) {
            pending.append(buffer, static_cast<size_t>(n));
            {
                const std::lock_guard lock(mutex_);
                conversation_.append(buffer, static_cast<size_t>(n));
            }
            for (size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                // Within the message no line is answered or taken for a command, not even "QUIT";
                // a single dot ends it.
                if (data) {
                    if (line == ".") {
                        data = false;
                        say("250 queued\r\n");
                    }
                } else if (line.starts_with("EHLO") || line.starts_with("HELO")) {
                    say("250 fake\r\n");
                } else if (line == "DATA") {
                    data = true;
                    say("354 go on\r\n");
                } else if (line == "QUIT") {
                    say("221 bye\r\n");
                    ::close(client);
                    return;
                } else {
                    // Covers MAIL FROM and RCPT TO, which are accepted whatever they contain.
                    say("250 ok\r\n");
                }
            }
        }
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    // Written by the relay's thread and read by the test, in both cases under mutex_.
    std::string conversation_;
};

TEST(RecommendationMailer, SendsTheQueuedRecommendationThroughTheRelayAndMarksItSent) {
    TempFolder folder;
    SqliteStore store(folder / "s.db");
    store.queueRecommendation(
        {0, 1, 100, "127.0.0.1", "jan@example.cz", "eva@example.cz", "Zkus Lumidex.\r\nDruhy radek", false});
    FakeRelay relay;
    {
        // The mailer lives in a scope of its own, so it is gone before the checks, while the relay
        // and the store outlive it.
        RecommendationMailer mailer(store,
                                    {"smtp://127.0.0.1:" + std::to_string(relay.port()), "server@example.org", {}, {}});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!store.outbox(true).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(store.outbox(true).empty());
    // The envelope carries the server's address and Reply-To the sender's, so an answer goes to
    // the person who recommended. The empty line before the text separates headers from body.
    const std::string said = relay.conversation();
    for (const char* part : {"MAIL FROM:<server@example.org>", "RCPT TO:<eva@example.cz>", "To: eva@example.cz\r\n",
                             "Reply-To: jan@example.cz\r\n", "\r\n\r\nZkus Lumidex.\r\nDruhy radek\r\n"})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
}

}  // namespace
