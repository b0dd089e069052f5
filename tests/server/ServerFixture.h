#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/CharacterOrder.h"
#include "core/Clock.h"
#include "online/CurlHttpClient.h"
#include "online/ServerChannel.h"
#include "online/ServerLogin.h"
#include "server/HttpServer.h"
#include "server/OperatorCommands.h"
#include "server/SqliteStore.h"
#include "support/TempFolder.h"

// A lumidex-server on 127.0.0.1 with a free port and a database of its own, and the
// program's own client code to talk to it. The server stops with the fixture, on every path.
struct ServerFixture : ::testing::Test {
    explicit ServerFixture(HttpLimits limits = {}) : http(handler, limits) {
        order.load(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat");
        port = http.bind("127.0.0.1", 0);
        http.start();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port); }

    ServerChannel channel() {
        ServerConnectionSettings settings;
        settings.server = address();
        return ServerChannel(client, settings);
    }

    // A new installation logged in through the program's log-in.
    int32_t newInstallation() {
        LoginIdentity identity;
        ServerChannel c = channel();
        return logIn(c, identity).installationId.value_or(-1);
    }

    // The operator's command on this server's database; its output.
    std::string command(std::vector<std::string> args, int expectedExit = 0) {
        args.insert(args.end(), {"--db", db.string()});
        std::ostringstream out, err;
        EXPECT_EQ(runOperatorCommand(args, out, err), expectedExit) << err.str();
        return out.str();
    }

    TempFolder folder;
    std::filesystem::path db = folder / "server.db";
    FixedClock clock{LocalTime{2026, 12, 16, 10, 0, 0, 0, 1797415200}};
    CharacterOrder order;
    SqliteStore store{db};
    RequestHandler handler{store, clock, ServerSettings{}, order};
    HttpServer http;
    int port = -1;
    CurlHttpClient client;
};
