#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "online/CurlHttpClient.h"
#include "online/UpdateCheck.h"
#include "online/UpdateServer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct UpdateCheckTest : ::testing::Test {
    UpdateCheckTest() {
        fs::create_directories(program());
        writeFileBytes(program() / "a.exe", "starý program");
    }
    fs::path program() const { return folder / "program"; }
    update::Outcome check() { return update::checkAndDownload(channel, program(), server.publicKey, 109); }

    TempFolder folder;
    UpdateServer server;
    CurlHttpClient client;
    ServerChannel channel{client, {server.http.address(), {}}};
};

TEST_F(UpdateCheckTest, AnOfferedUpdateIsStagedAndInstalledOnceAtShutDown) {
    server.publish(110, {{{"?", "a.exe"}, "nový program"}, {{"data\\sub", "b.dat"}, "nová data"}});
    server.offer =
        "[NovaVerze:110:][SeznamSouboru:update.manifest;update.manifest.sig;a.exe;data\\\\sub\\\\b.dat;:]"
        "[SeznamSlozek:?;?;?;data\\\\sub;:]";
    const update::Outcome outcome = check();
    EXPECT_EQ(outcome.kind, update::Outcome::Downloaded);
    EXPECT_EQ(outcome.version, 110);
    EXPECT_EQ(server.http.seen()[0].target, "/produkty/software/lumidex/app/aktualizace.php?verze=109");
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "starý program");  // nothing before shut-down

    ASSERT_TRUE(update::installStaged(program(), server.publicKey, 109));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "nový program");
    EXPECT_EQ(readFileBytes(program() / "data" / "sub" / "b.dat"), "nová data");
    // The next shut-down finds nothing left to install.
    EXPECT_FALSE(update::installStaged(program(), server.publicKey, 109));
}

TEST_F(UpdateCheckTest, AStagedUpdateIsInstalledOnlyWithItsSignatureAndANewerVersion) {
    server.publish(110, {{{"?", "a.exe"}, "nový program"}});
    server.offer = "[NovaVerze:110:][SeznamSouboru:update.manifest;update.manifest.sig;a.exe;:][SeznamSlozek:?;:]";
    ASSERT_EQ(check().kind, update::Outcome::Downloaded);
    EXPECT_FALSE(update::installStaged(program(), server.publicKey, 110));  // already running it
    const fs::path staged = update::stagingFolder(program(), 110) / "a.exe";
    writeFileBytes(staged, "nový progrbm");  // changed after the download
    EXPECT_FALSE(update::installStaged(program(), server.publicKey, 109));
    EXPECT_EQ(readFileBytes(program() / "a.exe"), "starý program");
}

TEST_F(UpdateCheckTest, TheServersErrorAndSilenceAreReported) {
    server.offer = cz("[ErrorCode:Aktualizace není k dispozici:]").view();
    const update::Outcome error = check();
    EXPECT_EQ(error.kind, update::Outcome::ServerError);
    EXPECT_EQ(error.message.view(), cz("Aktualizace není k dispozici").view());
    server.offer = "[NovaVerze:110:]";
    EXPECT_EQ(check().kind, update::Outcome::NotOffered);
    ServerChannel closed(client, {"http://127.0.0.1:" + std::to_string(closedLoopbackPort()), {}});
    EXPECT_EQ(update::checkAndDownload(closed, program(), server.publicKey, 109).kind, update::Outcome::NoAnswer);
}

}  // namespace
