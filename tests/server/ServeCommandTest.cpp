/*
 * Runs the real lumidex-server program as a child process, talks to it over HTTP on loopback and
 * ends it with SIGTERM. Each test starts its servers, repeats the log-in until they answer, and
 * only then goes on. One test follows a single server on a new file; the other uploads through two
 * servers and looks every record up through both.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "catalogue/TNMediaList.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "online/CurlHttpClient.h"
#include "online/RecordAutoFill.h"
#include "online/RecordUpload.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"
#include "server/PgCluster.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

// The lumidex-server program itself, serving until it is told to stop; stopped and waited for
// on every path.
class ServingProgram {
public:
    ServingProgram(const std::string& db, int port) {
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        pid_ = ::fork();
        // Only the child enters here. execl returns only when it fails, and _exit then ends the
        // child without running the exit handlers it inherited from the test program; to a test
        // this looks like a server that never listens.
        if (pid_ == 0) {
            ::execl(LUMIDEX_SERVER, LUMIDEX_SERVER, "serve", "--db", db.c_str(), "--listen", listen.c_str(), "--rate",
                    "100000", nullptr);
            ::_exit(127);
        }
    }
    ~ServingProgram() {
        // A child already reaped by stop() must not be signalled again, since its process id may
        // belong to another process by now. One that outlived stop()'s wait is killed here.
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ServingProgram(const ServingProgram&) = delete;
    ServingProgram& operator=(const ServingProgram&) = delete;

    // The exit status after SIGTERM; -1 when it did not end within ten seconds.
    int stop() {
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 1000; ++i) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                // A child ended by a signal also gives -1, so a server that merely dies of SIGTERM
                // does not pass for one that stopped by itself with status 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

ServerChannel channelTo(HttpClient& client, int port) {
    ServerConnectionSettings settings;
    settings.server = "http://127.0.0.1:" + std::to_string(port);
    return ServerChannel(client, settings);
}

// A log-in as the program makes it, waiting the moment a started server takes to listen.
LoginAnswer logInWhenListening(ServerChannel& channel, LoginIdentity& identity) {
    LoginAnswer answer;
    // 200 tries with 50 ms after each refusal make about ten seconds; then the last refused answer
    // is returned, and the caller's ASSERT reports it.
    for (int i = 0; i < 200 && !answer.accepted; ++i) {
        answer = logIn(channel, identity);
        if (!answer.accepted) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return answer;
}

TEST(ServeCommand, TheProgramServesItsDatabaseAndStopsCleanlyOnSigterm) {
    TempFolder folder;
    const int port = closedLoopbackPort();
    // Declared after the folder and so destroyed before it: the server is gone before its
    // database's folder object is.
    ServingProgram server((folder / "s.db").string(), port);
    CurlHttpClient client;
    ServerChannel channel = channelTo(client, port);
    LoginIdentity identity;
    ASSERT_TRUE(logInWhenListening(channel, identity).accepted);
    EXPECT_EQ(identity.installationId, 1);
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "s.db"));
}

// Two server programs on one PostgreSQL database, as a maker runs them behind one address:
// every record uploaded through either is found by the auto-fill of either.
TEST(ServeCommand, TwoProgramsOnOnePostgresDatabaseShareEveryUpload) {
    std::string whyNot;
    PgCluster* cluster = PgCluster::shared(whyNot);
    if (!cluster) GTEST_SKIP() << whyNot;
    const std::string db = cluster->newDatabase();
    const int ports[2] = {closedLoopbackPort(), closedLoopbackPort()};
    ServingProgram first(db, ports[0]), second(db, ports[1]);
    CurlHttpClient client;
    FixedClock clock{LocalTime{2026, 12, 16, 12, 0, 0, 0}};
    CharacterOrder order;
    TNMediaList list(clock, order);
    list.newCatalogue();
    // With one digit for n no title is the beginning of another; from 11 on, "Deska 0-1" would
    // also begin "Deska 0-10".
    constexpr int kEach = 5;
    for (int server = 0; server < 2; ++server) {
        ServerChannel channel = channelTo(client, ports[server]);
        LoginIdentity identity;
        ASSERT_TRUE(logInWhenListening(channel, identity).accepted);
        for (int n = 0; n < kEach; ++n) {
            TNMediaItem& r = list.record(list.addRecord(1));
            r.Nazev = "Deska " + std::to_string(server) + "-" + std::to_string(n);
            TNWebData answer;
            channel.send(serverRequest::upload(r, list.kategorie.list, list.keywords.list, identity.installationId),
                         &answer);
            ASSERT_GE(answer.find("IDZaznamu"), 0) << "upload through server " << server;
        }
    }
    // 2 servers, 2 origins and 5 titles make 20 look-ups, half of them for records uploaded
    // through the other server.
    for (int server = 0; server < 2; ++server)
        for (int from = 0; from < 2; ++from)
            for (int n = 0; n < kEach; ++n) {
                ServerChannel channel = channelTo(client, ports[server]);
                TNWebData answer;
                const TNString title = "Deska " + std::to_string(from) + "-" + std::to_string(n);
                channel.send(serverRequest::autoFill(1, 1, title, "", ""), &answer);
                ASSERT_GE(answer.find("PocetNalezenych"), 0);
                EXPECT_EQ(answer[answer.find("PocetNalezenych")].number, 1) << title.view() << " via " << server;
            }
    EXPECT_EQ(first.stop(), 0);
    EXPECT_EQ(second.stop(), 0);
}

}  // namespace
