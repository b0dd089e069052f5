// lumidex-server under load: auto-fill look-ups over HTTP in a database of 1,000,000 generated
// records (median and 99th percentile of a request), and log-ins a second from 50 clients at
// once, each request on a connection of its own as the program makes them.
// server_bench [RECORDS] [DATABASE]: a database given is kept and filled only when empty.
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/Clock.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "online/TNWebData.h"
#include "server/HttpServer.h"
#include "server/ProgramFiles.h"
#include "server/SqliteStore.h"
#include "server/UploadedRecord.h"

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

namespace {

// UTF-8 literals; whatever is picked from these lists passes through cp before it goes into a
// record or a request.
const std::vector<std::string> kWords = {
    "Velká", "malá", "noc",   "den",    "cesta", "domů",      "píseň", "zimní", "letní", "příběh", "lásky", "řeka",
    "hory",  "moře", "stín",  "světlo", "srdce", "tajemství", "král",  "město", "ticho", "vítr",   "oheň",  "země",
    "Black", "Blue", "Night", "Road",   "River", "Dream",     "Fire",  "Stone", "Heart", "Song",   "Rain",  "Gold"};
const std::vector<std::string> kFirst = {"Jan",   "Petr",  "Eva",  "Marie", "Karel", "Božena", "Jiří",   "Anna",
                                         "Tomáš", "Lucie", "John", "Paul",  "Emma",  "David",  "Zdeněk", "Věra"};
const std::vector<std::string> kLast = {"Novák", "Svoboda", "Dvořák",  "Černý",   "Procházka", "Kučera", "Veselý",
                                        "Horák", "Němec",   "Marek",   "Pokorný", "Smith",     "Brown",  "Jones",
                                        "Čapek", "Hrabal",  "Seifert", "Wilson",  "Taylor",    "Král"};

// The list must not be empty, since the remainder by its size would divide by zero. One random
// number is used for each pick, so a fixed seed and the same order of calls give the same picks.
template <class List>
const std::string& pick(const List& list, std::mt19937& random) {
    return list[random() % list.size()];
}

// The view points into the temporary that cz returns, so it is copied into a string before that
// temporary ends with the statement.
std::string cp(const std::string& utf8) { return std::string(cz(utf8).view()); }

// A title of two to four words and a performer; the number keeps titles apart.
UploadedRecord generated(std::mt19937& random, int64_t n) {
    UploadedRecord r;
    // Kinds run 1, 2, 3 and round again: record 0 is of kind 1, record 2 of kind 3, record 3 of
    // kind 1. autoFills asks for the same three values in Typ.
    r.kind = static_cast<int32_t>(n % 3) + 1;
    // The remainder is 0 to 2, which gives two to four words.
    const int words = 2 + static_cast<int>(random() % 3);
    for (int w = 0; w < words; ++w) r.name += (w ? " " : "") + cp(pick(kWords, random));
    // The number starts again at 0 after 999, so record 1000 ends in 0 just as record 0 does.
    r.name += " " + std::to_string(n % 1000);
    r.artist = cp(pick(kFirst, random)) + " " + cp(pick(kLast, random));
    // Years run from 1950 to 2024, as n % 75 is at most 74.
    r.items = TNWebData::item("Nazev", r.name) + TNWebData::item("Interpret", r.artist) +
              TNWebData::item("DatumVydaniRok", 1950 + n % 75) + TNWebData::item("Jazyk", "cs");
    return r;
}

// The generator's seed is fixed, so the same count gives the same records on each run and timings
// can be compared between runs.
void fill(SqliteStore& store, int64_t count) {
    std::mt19937 random(29);
    std::vector<StoredRecord> batch;
    const auto start = Steady::now();
    for (int64_t n = 0; n < count; ++n) {
        batch.push_back(toStored(generated(random, n), 0, n % 2 == 0));
        // Writing 20,000 records at a time keeps the memory bounded. The second condition stores
        // the shorter remainder: 45,000 records go in as 20,000, 20,000 and 5,000.
        if (batch.size() == 20'000 || n + 1 == count) {
            store.storeRecords(batch, 0);
            batch.clear();
        }
    }
    std::printf("filled %lld records in %.1f s\n", static_cast<long long>(count),
                std::chrono::duration<double>(Steady::now() - start).count());
}

// Takes its own copy, because sorting would otherwise reorder the caller's times. There must be at
// least one value. Of 2000 times, p = 0.99 gives index 1980, the 1981st smallest; the minimum
// keeps p = 1 on the last value.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// Sends one request after another, so these times are of a server with no other load; logIns
// measures the crowded case.
void autoFills(int port) {
    std::mt19937 random(7);
    std::vector<double> ms;
    int64_t found = 0;
    for (int i = 0; i < 2000; ++i) {
        // Half ask a title's first words, half a performer's surname.
        std::string title, artist;
        // Alternating by two here and by three in Typ covers all six pairs of question and kind in
        // each six requests: i = 0 asks a title of kind 1, i = 3 a performer of kind 1.
        if (i % 2 == 0)
            title = cp(pick(kWords, random)) + " " + cp(pick(kWords, random));
        else
            artist = cp(pick(kLast, random));
        const std::string target = "/produkty/software/lumidex/app/automaticky-vyplnit.php?idinst=1&OdPozice=-1&Typ=" +
                                   std::to_string(1 + i % 3) + "&Nazev=" + std::string(urlEncode(title).view()) +
                                   "&PuvodniNazev=&Interpret=" + std::string(urlEncode(artist).view()) +
                                   "&appid=4&appprefix=lmdx1&verze=109&sul=qmv";
        httplib::Client client("127.0.0.1", port);
        client.set_url_encode(false);  // the target is encoded as the program encodes it
        // The client connects only when it sends its first request, so the time measured from here
        // includes opening the connection.
        const auto start = Steady::now();
        const auto result = client.Get(target);
        ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        // The result is tested first because it holds no response when the connection failed. Such
        // a request still has its time in ms and only lacks in found.
        if (result && result->status == 200 && result->body.find("[Schvaleno:") != std::string::npos) ++found;
    }
    std::printf("auto-fill: %zu requests, %lld found a record; median %.2f ms, 99th percentile %.2f ms\n", ms.size(),
                static_cast<long long>(found), percentile(ms, 0.5), percentile(ms, 0.99));
}

void logIns(int port) {
    constexpr int kClients = 50;
    constexpr auto kDuration = std::chrono::seconds(5);
    // All client threads add to these two counters, so they are atomic.
    std::atomic<int64_t> done{0}, failed{0};
    std::vector<std::thread> clients;
    const auto end = Steady::now() + kDuration;
    // Each thread copies c, which the loop goes on changing, and refers to the other locals, which
    // stay alive because the threads are joined before the function returns.
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            int32_t id = -1;
            while (Steady::now() < end) {
                httplib::Client client("127.0.0.1", port);
                const auto result = client.Get(
                    "/produkty/software/lumidex/app/login.php?appid=4&appprefix=lmdx1&idinst=" + std::to_string(id) +
                    "&verze=109&sul=qmv");
                // A failed log-in leaves id as it was, so a client whose first attempt failed asks
                // again with -1.
                if (!result || result->status != 200) {
                    ++failed;
                    continue;
                }
                if (id < 0) id = 1 + c;  // the next log-ins are of a known installation
                ++done;
            }
        });
    for (std::thread& t : clients) t.join();
    // Divides by the planned five seconds, so 25,000 log-ins print as 5,000 a second. Requests
    // begun just before the end are counted too.
    std::printf("log-in: %d clients, %.0f log-ins a second (%lld failed)\n", kClients,
                static_cast<double>(done) / std::chrono::duration<double>(kDuration).count(),
                static_cast<long long>(failed.load()));
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t count = argc > 1 ? std::stoll(argv[1]) : 1'000'000;
    const bool keep = argc > 2;
    // The process number in the name keeps two runs at the same time from sharing a temporary
    // database.
    const fs::path db =
        keep ? fs::path(argv[2])
             : fs::temp_directory_path() / ("lumidex-server-bench-" + std::to_string(::getpid()) + ".db");
    int status = 0;
    {
        // The inner block ends before the files are removed, so the server, the handler and then
        // the store are destroyed first, in the reverse of the order they were made.
        SqliteStore store(db);
        // A database that already has records is measured with those, whatever count was asked
        // for.
        if (store.recordCount() == 0) fill(store, count);
        const SystemClock clock;
        RequestHandler handler(store, clock, ServerSettings{}, programCharacterOrder());
        HttpLimits limits;
        // All the load comes from one address, so the limits are set far above what it can reach.
        limits.requestsPerSecond = limits.requestBurst = 1e9;
        HttpServer server(handler, limits);
        // Port 0 lets the system choose a free port, and bind returns the one chosen.
        const int port = server.bind("127.0.0.1", 0);
        if (port < 0) {
            status = 1;
        } else {
            server.start();
            autoFills(port);
            logIns(port);
        }
    }
    // With write-ahead logging SQLite keeps two more files beside the database. Removing a file
    // that does not exist is not an error.
    if (!keep)
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(db.string() + suffix);
    return status;
}
