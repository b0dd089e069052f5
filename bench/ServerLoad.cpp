// lumidex-server under the desktop program's request mix: clients that are each an
// installation log in, read their news, look records up and upload their own, for a bounded
// time, through the program's own client code (libcurl, the same requests). Reports requests a
// second and latency percentiles of each kind, and fails when a request failed or an uploaded
// record is missing from the database afterwards.
// server_load [--db FILE | --db postgresql://…] [--clients N] [--seconds S]
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/TNMediaList.h"
#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "core/Cp1250.h"
#include "online/CurlHttpClient.h"
#include "online/RecordAutoFill.h"
#include "online/RecordUpload.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"
#include "server/HttpServer.h"
#include "server/ProgramFiles.h"
#include "server/RequestHandler.h"
#include "server/StoreOpening.h"

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

namespace {

// kKinds comes last so that its value is the number of kinds; it sizes the arrays below, and a new
// kind has to go before it.
enum Kind { kLogIn, kNews, kAutoFill, kUpload, kKinds };
// Indexed by Kind, so the names must keep the order of the enumeration.
constexpr const char* kKindNames[kKinds] = {"log-in", "news", "auto-fill", "upload"};
// Of ten requests: a log-in, the news, five look-ups and three uploads.
constexpr Kind kMix[10] = {kLogIn,    kNews,     kAutoFill, kAutoFill, kAutoFill,
                           kAutoFill, kAutoFill, kUpload,   kUpload,   kUpload};

// Each client thread fills a tally of its own, so no lock is needed; main adds them up once the
// threads have ended.
struct Tally {
    std::vector<double> ms[kKinds];
    int64_t failed[kKinds] = {};
    int64_t uploaded = 0;
};

// A kind that was never sent in a short run has no times and reports 0; without that test the size
// minus one would wrap round. With 20 values, p = 0.95 gives index 19, the largest.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// One installation's requests until the end; what each took and whether it was answered.
void client(int number, const std::string& server, Steady::time_point end, Tally& tally) {
    // The connection, the identity and the catalogue belong to this thread alone; clients meet
    // only in the server.
    CurlHttpClient http;
    ServerConnectionSettings settings;
    settings.server = server;
    ServerChannel channel(http, settings);
    LoginIdentity identity;
    FixedClock clock{LocalTime{2026, 12, 16, 12, 0, 0, 0}};
    TNMediaList list(clock, programCharacterOrder());
    list.newCatalogue();
    // The time is checked between requests, so the last one may finish a little after the end.
    for (int i = 0; Steady::now() < end; ++i) {
        // Until the identity has an installation number each request is a log-in, because the
        // other kinds send that identity or its number. After that i picks from the mix: 11 gives
        // the news, 17 an upload.
        const Kind kind = identity.installationId < 0 ? kLogIn : kMix[i % 10];
        const auto start = Steady::now();
        bool ok = false;
        if (kind == kLogIn) {
            ok = logIn(channel, identity).installationId.has_value();
        } else if (kind == kNews) {
            TNWebData items;
            ok = !channel.send(serverRequest::news(identity), &items).empty();
        } else if (kind == kAutoFill) {
            TNWebData items;
            // Only 50 titles are asked for, and uploads begin with the same "Album" and number, so
            // look-ups can meet what the clients have uploaded. Client 3 at i = 4 asks for "Album
            // 25".
            const TNString title = "Album " + std::to_string((number * 7 + i) % 50);
            // The count of records found has to be in the answer, but its value is not looked at:
            // finding nothing is also a proper answer.
            ok = !channel.send(serverRequest::autoFill(identity.installationId, 1, title, "", ""), &items).empty() &&
                 items.find("PocetNalezenych") >= 0;
        } else {
            const int32_t index = list.addRecord(1);
            TNMediaItem& r = list.record(index);
            // The client's number and i make each name unique within the run, which the record
            // count at the end relies on. Client 3 at i = 7 uploads "Album 0 3-7".
            r.Nazev = "Album " + std::to_string((number * 131 + i) % 50) + " " + std::to_string(number) + "-" +
                      std::to_string(i);
            r.Interpret = "Klient " + std::to_string(number);
            TNWebData items;
            const std::string request =
                serverRequest::upload(r, list.kategorie.list, list.keywords.list, identity.installationId);
            // The field's presence is tested before it is used as an index, and the server must
            // have given the record a number above zero.
            ok = !channel.send(request, &items).empty() && items.find("IDZaznamu") >= 0 &&
                 items[items.find("IDZaznamu")].number > 0;
            if (ok) ++tally.uploaded;
        }
        // The time runs from before the request was built, so an upload includes adding the record
        // to the local list. Failed requests are timed too.
        tally.ms[kind].push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        if (!ok) ++tally.failed[kind];
    }
}

// The first match wins. The loop stops one short of the end, so a name given last without a value
// is ignored and the fallback is used.
std::string option(int argc, char** argv, const std::string& name, const std::string& fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == "--" + name) return argv[i + 1];
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path temporary =
        fs::temp_directory_path() / ("lumidex-server-load-" + std::to_string(::getpid()) + ".db");
    const std::string db = option(argc, argv, "db", temporary.string());
    const int clients = std::stoi(option(argc, argv, "clients", "20"));
    const int seconds = std::stoi(option(argc, argv, "seconds", "10"));
    int status = 0;
    {
        const std::unique_ptr<ServerStore> store = openStore(db);
        // Taken before any client starts, as a given database may already hold records.
        const int64_t before = store->recordCount();
        const SystemClock clock;
        RequestHandler handler(*store, clock, ServerSettings{}, programCharacterOrder());
        HttpLimits limits;
        // All clients share one address, so an ordinary limit would be met by them together.
        limits.requestsPerSecond = limits.requestBurst = 1e9;
        HttpServer server(handler, limits);
        const int port = server.bind("127.0.0.1", 0);
        if (port < 0) return 1;
        server.start();

        // Sized before the threads start and not changed while they run, since each thread holds a
        // reference to its own element.
        std::vector<Tally> tallies(static_cast<size_t>(clients));
        std::vector<std::thread> threads;
        const auto end = Steady::now() + std::chrono::seconds(seconds);
        const std::string address = "http://127.0.0.1:" + std::to_string(port);
        // A thread copies its arguments, so the tally is wrapped in a reference; otherwise the
        // results would go into a copy.
        for (int c = 0; c < clients; ++c)
            threads.emplace_back(client, c, address, end, std::ref(tallies[static_cast<size_t>(c)]));
        for (std::thread& t : threads) t.join();

        Tally all;
        // The single times are merged, not each client's percentiles, because a percentile of the
        // whole cannot be worked out from those of its parts.
        for (const Tally& t : tallies) {
            for (int k = 0; k < kKinds; ++k) {
                all.ms[k].insert(all.ms[k].end(), t.ms[k].begin(), t.ms[k].end());
                all.failed[k] += t.failed[k];
            }
            all.uploaded += t.uploaded;
        }
        int64_t requests = 0, failed = 0;
        std::printf("%s: %d clients for %d s\n", db.starts_with("postgres") ? "PostgreSQL" : "SQLite", clients,
                    seconds);
        for (int k = 0; k < kKinds; ++k) {
            requests += static_cast<int64_t>(all.ms[k].size());
            failed += all.failed[k];
            std::printf("  %-9s %7zu requests  median %7.2f ms  95th %7.2f ms  99th %7.2f ms  failed %lld\n",
                        kKindNames[k], all.ms[k].size(), percentile(all.ms[k], 0.5), percentile(all.ms[k], 0.95),
                        percentile(all.ms[k], 0.99), static_cast<long long>(all.failed[k]));
        }
        const int64_t after = store->recordCount();
        std::printf("  %.0f requests a second; %lld failed; records %lld before, %lld uploaded, %lld after\n",
                    static_cast<double>(requests) / seconds, static_cast<long long>(failed),
                    static_cast<long long>(before), static_cast<long long>(all.uploaded),
                    static_cast<long long>(after));
        // With 120 records before and 30 confirmed uploads there must be 150 after. This holds
        // only while nothing else writes to the same database during the run.
        if (failed > 0 || after != before + all.uploaded) status = 1;
    }
    // A database named with --db is left in place; only the temporary one is deleted.
    if (db == temporary.string())
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db + suffix);
    return status;
}
