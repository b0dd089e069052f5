#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "online/CurlHttpClient.h"
#include "online/ServerChannel.h"
#include "support/LoopbackServer.h"
#include "support/Stall.h"
#include "users/Base64.h"

namespace {

using namespace std::chrono_literals;

struct HttpClientTest : ::testing::Test {
    HttpRequest request(const std::string& path) {
        HttpRequest r;
        r.url = server.address() + path;
        return r;
    }

    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, GetsTheBodyAndSendsTheProgramsUserAgent) {
    server.answerWith("[Login:1:]");
    const HttpResponse response = client.get(request("/produkty/a.php?x=1&y=2"));
    EXPECT_TRUE(response.completed);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "[Login:1:]");
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/produkty/a.php?x=1&y=2");
    EXPECT_EQ(seen[0].header("User-Agent"),
              "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)");
}

TEST_F(HttpClientTest, AnyStatusCountsAsAnAnswer) {
    server.setHandler([](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("nenalezeno", "text/plain");
    });
    const HttpResponse response = client.get(request("/x"));
    EXPECT_TRUE(response.completed);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "nenalezeno");
}

TEST_F(HttpClientTest, AClosedPortGivesNoAnswer) {
    HttpRequest r;
    r.url = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/x";
    const HttpResponse response = client.get(r);
    EXPECT_FALSE(response.completed);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, ABodyBeyondTheCapFailsTheRequest) {
    server.answerWith(std::string(HttpRequest::kMaxBody + 1, 'x'));
    EXPECT_FALSE(client.get(request("/velky")).completed);
    server.answerWith(std::string(HttpRequest::kMaxBody, 'x'));
    EXPECT_TRUE(client.get(request("/akorat")).completed);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersIsGivenUpAfterTheTimeLimit) {
    Stall stall;
    server.setHandler(stall.holder());
    HttpRequest r = request("/ceka");
    r.totalTimeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = client.get(r);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.completed);
    EXPECT_LT(took, 10s);
}

TEST_F(HttpClientTest, CancellingAbandonsTheRequestAtOnce) {
    Stall stall;
    server.setHandler(stall.holder());
    std::atomic<bool> quit{false};
    std::jthread quitter([&] {
        std::this_thread::sleep_for(200ms);
        quit = true;
    });
    HttpRequest r = request("/ceka");
    r.cancelled = [&] { return quit.load(); };
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = client.get(r);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.completed);
    EXPECT_LT(took, 10s);  // the request's own limit is 30 s
}

// A forward proxy on loopback: it asks for credentials, then answers for the target.
struct ProxyTest : HttpClientTest {
    ProxyTest() {
        proxy.setHandler([](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_header("Proxy-Authorization")) {
                response.status = 407;
                response.set_header("Proxy-Authenticate", "Basic realm=\"test\"");
                return;
            }
            response.set_content("[ProxyTest:1:]", "text/plain");
        });
    }
    LoopbackServer proxy;
};

TEST_F(ProxyTest, TheProxyGetsTheWholeTargetAndTheCredentials) {
    HttpRequest r;
    // Nothing listens at the target itself: only the proxy can answer.
    r.url = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/system/funkce/test-proxy.php";
    r.proxy = {true, "127.0.0.1", std::to_string(proxy.port()), true, "uzivatel", "tajne heslo"};
    const HttpResponse response = client.get(r);
    ASSERT_TRUE(response.completed);
    EXPECT_EQ(response.body, "[ProxyTest:1:]");
    const auto seen = proxy.seen();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().target, r.url);
    const std::string credentials = "uzivatel:tajne heslo";
    EXPECT_EQ(seen.back().header("Proxy-Authorization"),
              "Basic " + base64::encode({reinterpret_cast<const uint8_t*>(credentials.data()), credentials.size()}));
    for (const auto& request : seen) EXPECT_EQ(request.target.find("heslo"), std::string::npos);
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(ProxyTest, ProxyOffIgnoresTheEnvironment) {
    const std::string proxyAddress = proxy.address();
    ::setenv("http_proxy", proxyAddress.c_str(), 1);
    ::setenv("all_proxy", proxyAddress.c_str(), 1);
    server.answerWith("primo");
    const HttpResponse response = client.get(request("/x"));
    ::unsetenv("http_proxy");
    ::unsetenv("all_proxy");
    EXPECT_EQ(response.body, "primo");
    EXPECT_TRUE(proxy.seen().empty());
}

TEST_F(HttpClientTest, ChannelSendsBelowTheApplicationPathAndParses) {
    server.answerWith("");
    ServerChannel channel(client, {server.address(), {}});
    TNWebData items;
    EXPECT_EQ(channel.send("login.php?a=1", &items).view(), "OK");
    EXPECT_EQ(items.count(), 0);
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_EQ(server.seen()[0].target, "/produkty/software/lumidex/app/login.php?a=1");

    server.answerWith("[ReturnCode:1:][ReturnText:Hotovo:]");
    EXPECT_EQ(channel.send("x.php", &items).view(), "[ReturnCode:1:][ReturnText:Hotovo:]");
    ASSERT_EQ(items.count(), 2);
    EXPECT_EQ(items[items.find("ReturnText")].value.view(), "Hotovo");

    ServerChannel closed(client, {"http://127.0.0.1:" + std::to_string(closedLoopbackPort()), {}});
    EXPECT_TRUE(closed.send("login.php", &items).empty());
}

}  // namespace
