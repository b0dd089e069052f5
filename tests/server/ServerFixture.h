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
#include "server/PgCluster.h"
#include "server/StoreOpening.h"
#include "support/TempFolder.h"

// A lumidex-server on 127.0.0.1 with a free port and a database of its own, and the
// program's own client code to talk to it. The server stops with the fixture, on every path.
// The storage is the test's parameter: a SQLite file, or a database of a throw-away
// PostgreSQL cluster (the test is skipped, with the reason, where PostgreSQL is missing).
struct ServerFixture : ::testing::TestWithParam<std::string> {
    explicit ServerFixture(HttpLimits limits = {}) : limits_(limits) {
        order.load(std::filesystem::path(LUMIDEX_DATA) / "znaky.dat");
    }

    void SetUp() override {
        if (GetParam() == "postgresql") {
            std::string whyNot;
            PgCluster* cluster = PgCluster::shared(whyNot);
            if (!cluster) GTEST_SKIP() << whyNot;
            db = cluster->newDatabase();
        } else {
            db = (folder / "server.db").string();
        }
        store = openStore(db);
        handler = std::make_unique<RequestHandler>(*store, clock, ServerSettings{}, order);
        http = std::make_unique<HttpServer>(*handler, limits_);
        port = http->bind("127.0.0.1", 0);
        http->start();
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
        args.insert(args.end(), {"--db", db});
        std::ostringstream out, err;
        EXPECT_EQ(runOperatorCommand(args, out, err), expectedExit) << err.str();
        return out.str();
    }

    TempFolder folder;
    std::string db;  // a file or a PostgreSQL address, as --db takes it
    FixedClock clock{LocalTime{2026, 12, 16, 10, 0, 0, 0, 1797415200}};
    CharacterOrder order;
    HttpLimits limits_;
    std::unique_ptr<ServerStore> store;
    std::unique_ptr<RequestHandler> handler;
    std::unique_ptr<HttpServer> http;
    int port = -1;
    CurlHttpClient client;
};

// Every server test runs on both storages.
inline const auto kStorages = ::testing::Values(std::string("sqlite"), std::string("postgresql"));
inline std::string storageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }
