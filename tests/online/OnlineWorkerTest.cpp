#include <chrono>

#include "core/Cp1250.h"
#include "online/OnlineFixture.h"
#include "support/Stall.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kNews =
    "[Novinky_ID:12:][Novinky_Cas:1700000000:][Novinky_Nadpis:Nová verze:][Novinky_Text:<b>Text</b>:]"
    "[Novinky_Odkaz:https://example.org/n:]";

TEST_F(OnlineFixture, AnAcceptedLogInConnectsAndStoresTheInstallationId) {
    bodies["login.php"] = "[Login:1:][IDInstalace:57:][Verze:109:]";
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_EQ(window.connected, std::vector<bool>{true});
    EXPECT_EQ(users.installationId(), 57);
    EXPECT_EQ(window.notices, 0);
    EXPECT_TRUE(window.updates.empty());
    EXPECT_EQ(window.retries, 0);
    EXPECT_FALSE(loginNow);
    EXPECT_TRUE(upload);
    ASSERT_TRUE(runUntil([&] { return window.birthdayChecks == 1; }));
    EXPECT_EQ(targetsOf("login.php"),
              std::vector<std::string>{std::string(kAppPath) +
                                       "login.php?appid=4&appprefix=lmdx1&idinst=-1&verze=109&sul=qmv"});
    // The news asks with the id the server has just given.
    ASSERT_EQ(targetsOf("novinky.php").size(), 1u);
    EXPECT_EQ(targetsOf("novinky.php")[0],
              std::string(kAppPath) + "novinky.php?appid=4&idinst=57&verze=109&cas=-1&id=-1");
}

TEST_F(OnlineFixture, AClosedPortLeavesTheProgramOfflineAndRetriesLater) {
    setup.setText("AdresaServeru", TNString("http://127.0.0.1:" + std::to_string(closedLoopbackPort())),
                  setupType::Text);
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_EQ(window.connected, std::vector<bool>{false});
    EXPECT_EQ(window.retries, 1);
    EXPECT_FALSE(loginNow);  // the log-in timer asks again
    EXPECT_EQ(users.installationId(), TNUzivatele::kNoInstallationId);

    loginNow = true;
    ASSERT_TRUE(runUntilLoginsFinished(2));
    EXPECT_EQ(window.retries, 2);
}

TEST_F(OnlineFixture, ARefusedLogInIsRetried) {
    bodies["login.php"] = "[Login:0:]";
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_EQ(window.connected, std::vector<bool>{false});
    EXPECT_EQ(window.retries, 1);
    EXPECT_FALSE(upload);
}

TEST_F(OnlineFixture, CompleteNewsShowsOneMessageAndTheNextRequestCarriesItsTimeAndId) {
    bodies["login.php"] = "[Login:0:]";
    bodies["novinky.php"] = std::string(cz(kNews).view());
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    ASSERT_EQ(window.news.size(), 1u);
    EXPECT_EQ(window.news[0], cz("Nová verze|<b>Text</b>").view());
    EXPECT_EQ(setup.getInt("Novinky_ID"), 12);
    EXPECT_EQ(setup.getInt("Novinky_Cas"), 1700000000);
    EXPECT_EQ(setup.getText("Novinky_Odkaz").view(), "https://example.org/n");

    loginNow = true;
    ASSERT_TRUE(runUntilLoginsFinished(2));
    const auto news = targetsOf("novinky.php");
    ASSERT_EQ(news.size(), 2u);
    EXPECT_TRUE(news[1].ends_with("&cas=1700000000&id=12")) << news[1];
}

TEST_F(OnlineFixture, IncompleteNewsIsStoredButNotShown) {
    bodies["login.php"] = "[Login:1:]";
    bodies["novinky.php"] = "[Novinky_ID:3:][Novinky_Cas:4:][Novinky_Nadpis:N:][Novinky_Text:T:]";
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_TRUE(window.news.empty());
    EXPECT_EQ(setup.getInt("Novinky_ID"), 3);
    EXPECT_EQ(setup.getText("Novinky_Nadpis").view(), "N");
}

TEST_F(OnlineFixture, ANewerVersionStartsTheUpdateOrShowsTheNotice) {
    bodies["login.php"] = "[Login:1:][Verze:110:][Homepage:https://example.org/domu:]";
    window.updateStarts = true;
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_EQ(window.updates, std::vector<int32_t>{110});
    EXPECT_EQ(window.notices, 0);
    EXPECT_EQ(setup.getText("Homepage").view(), "https://example.org/domu");
}

TEST_F(OnlineFixture, WithAutomaticUpdateOffANewerVersionShowsTheNotice) {
    bodies["login.php"] = "[Login:1:][Verze:110:]";
    setup.setInt("PovolitAutomatickouAktualizaci", 0, setupType::Flag);
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_TRUE(window.updates.empty());
    EXPECT_EQ(window.notices, 1);
}

TEST_F(OnlineFixture, QuittingAbandonsARunningLogInAtOnce) {
    const Stall stall;
    server.setHandler(stall.holder());
    startWorker();
    ASSERT_TRUE(runUntil([&] { return stall.holding(); }));
    const auto start = std::chrono::steady_clock::now();
    quit = true;
    worker.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, 5s);  // a log-in may otherwise wait 30 s
    EXPECT_FALSE(failed);
}

TEST_F(OnlineFixture, ResultsPostedAfterTheReceiverWentAreDropped) {
    bodies["login.php"] = "[Login:1:][IDInstalace:8:]";
    startWorker();
    // Nothing posted runs meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (loginNow && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(loginNow);
    worker.reset();
    results.reset();
    platform.runPosted();
    EXPECT_EQ(users.installationId(), TNUzivatele::kNoInstallationId);
}

}  // namespace

namespace {

TEST_F(OnlineFixture, TheWorkerDetectsTheSystemProxyBeforeItsFirstLogIn) {
    LoopbackServer proxy;
    proxy.setHandler([](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.target.ends_with("test-proxy.php") ? "[ProxyTest:1:]" : "[Login:1:]",
                             "text/plain");
    });
    setup.setInt("Proxy_AutomatickyZjisteno", 0, setupType::Flag);
    environment["http_proxy"] = proxy.address();
    startWorker();
    ASSERT_TRUE(runUntilLoginsFinished(1));
    EXPECT_TRUE(setup.getFlag("Proxy_AutomatickyZjisteno"));
    EXPECT_TRUE(setup.getFlag("Proxy_Pouzivat"));
    EXPECT_EQ(setup.getText("Proxy_Port").view(), std::to_string(proxy.port()));
    // The log-in itself went through the proxy it found.
    EXPECT_EQ(window.connected, std::vector<bool>{true});
    EXPECT_TRUE(targetsOf("login.php").empty());
}

}  // namespace
