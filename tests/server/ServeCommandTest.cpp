#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "online/CurlHttpClient.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

// The lumidex-server program itself, serving until it is told to stop; stopped and waited for
// on every path.
class ServingProgram {
public:
    ServingProgram(const std::filesystem::path& db, int port) {
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl(LUMIDEX_SERVER, LUMIDEX_SERVER, "serve", "--db", db.c_str(), "--listen", listen.c_str(), nullptr);
            ::_exit(127);
        }
    }
    ~ServingProgram() {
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

TEST(ServeCommand, TheProgramServesItsDatabaseAndStopsCleanlyOnSigterm) {
    TempFolder folder;
    const int port = closedLoopbackPort();
    ServingProgram server(folder / "s.db", port);
    CurlHttpClient client;
    ServerConnectionSettings settings;
    settings.server = "http://127.0.0.1:" + std::to_string(port);
    ServerChannel channel(client, settings);
    LoginIdentity identity;
    LoginAnswer answer;
    // It takes a moment to begin listening.
    for (int i = 0; i < 200 && !answer.accepted; ++i) {
        answer = logIn(channel, identity);
        if (!answer.accepted) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(answer.accepted);
    EXPECT_EQ(identity.installationId, 1);
    EXPECT_EQ(server.stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "s.db"));
}

}  // namespace
