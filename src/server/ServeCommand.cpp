/*
 * Runs the server from its options: it checks the numbers, opens the store, builds the request
 * handler with an optional mailer, binds the port and serves until stopped. Requests go from
 * HttpServer to the handler, which shares one store with the mailer. The stop signals must be
 * blocked before anything that may start a thread. The result is 2 for unusable options, 1 for a
 * failure to start or run, and 0 after an ordinary stop.
 */
#include "server/ServeCommand.h"

#include <pthread.h>
#include <signal.h>

#include <fstream>
#include <memory>
#include <optional>

#include "core/Clock.h"
#include "server/HttpServer.h"
#include "server/ProgramFiles.h"
#include "server/RecommendationMailer.h"
#include "server/StoreOpening.h"

namespace {

std::string option(const std::map<std::string, std::string>& options, const std::string& name,
                   const std::string& fallback = {}) {
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

// Takes digits alone, so signs and spaces are refused. Six digits at most keep std::stoi from
// overflowing: 999999 is the largest value it can meet. Zero and values above max give nullopt
// too.
std::optional<int> number(const std::string& text, int max) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    return n >= 1 && n <= max ? std::optional(n) : std::nullopt;
}

std::string firstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

int runServe(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
    const std::string listen = option(options, "listen", "127.0.0.1:8080");
    // The last colon splits host from port, so "[::1]:8080" gives port 8080 and, once the brackets
    // are cut below, host "::1".
    const size_t colon = listen.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : number(listen.substr(colon + 1), 65535);
    const auto rate = number(option(options, "rate", "50"), 100000);
    const auto perDay = number(option(options, "recommendations-per-day", "5"), 100000);
    // An empty value is refused as well: option() falls back to the default when the name is
    // absent, not when its value is empty.
    if (!port || !rate || !perDay) {
        err << "lumidex-server: --listen HOST:PORT, --rate N and --recommendations-per-day N expected\n";
        return 2;
    }
    std::string host = listen.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    // The signals are taken by a thread of their own, so every other thread has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of the one that starts it, so this comes before the store,
    // the mailer and the server are made. A thread with the signals unblocked could take SIGTERM
    // by its default action and end the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        const std::unique_ptr<ServerStore> opened = openStore(option(options, "db", "lumidex-server.db"));
        ServerStore& store = *opened;
        const SystemClock clock;
        ServerSettings settings;
        settings.homepage = option(options, "homepage");
        settings.recommendationsPerInstallation = *perDay;
        RequestHandler handler(store, clock, settings, programCharacterOrder());
        std::unique_ptr<RecommendationMailer> mailer;
        if (const std::string smtp = option(options, "smtp"); !smtp.empty()) {
            SmtpRelay relay{smtp, option(options, "mail-from"), option(options, "smtp-user"), {}};
            if (const std::string file = option(options, "smtp-password-file"); !file.empty())
                relay.password = firstLine(file);
            mailer = std::make_unique<RecommendationMailer>(store, relay);
            // The handler gets a bare pointer; the mailer stays owned here. The server is declared
            // later and so is destroyed before the mailer and the handler.
            handler.onRecommendationQueued([m = mailer.get()] { m->wake(); });
        }
        HttpLimits limits;
        limits.requestsPerSecond = *rate;
        // The burst is four seconds' worth of requests: the default rate of 50 allows 200.
        limits.requestBurst = *rate * 4.0;
        HttpServer server(handler, limits);
        if (server.bind(host, *port) < 0) {
            err << "lumidex-server: " << listen << ": cannot listen there\n";
            return 1;
        }
        out << "lumidex-server: serving on http://" << listen << " (Ctrl+C stops)" << std::endl;
        std::thread stopper([&server, &stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.stop();
        });
        server.serve();
        // The server may have stopped for another reason: the waiting thread is woken too.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread holds references to server and stopSignals, so it must end before they go out
        // of scope; destroying a std::thread that is not joined would also end the process.
        stopper.join();
        out << "lumidex-server: stopped" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        err << "lumidex-server: " << e.what() << '\n';
        return 1;
    }
}
