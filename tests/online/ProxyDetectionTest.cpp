#include <gtest/gtest.h>

#include <map>

#include "core/TNSetup.h"
#include "online/CurlHttpClient.h"
#include "online/ProxyDetection.h"
#include "support/LoopbackServer.h"

namespace {

struct VariableCase {
    const char* value;
    const char* host;
    const char* port;
};

class ProxyVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(ProxyVariable, GivesHostAndPortWithoutCredentials) {
    const auto found = parseProxyVariable(GetParam().value);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->host, GetParam().host);
    EXPECT_EQ(found->port, GetParam().port);
}

INSTANTIATE_TEST_SUITE_P(Values, ProxyVariable,
                         ::testing::Values(VariableCase{"10.0.0.1:8080", "10.0.0.1", "8080"},
                                           VariableCase{"http://proxy.example.org:3128/", "proxy.example.org", "3128"},
                                           VariableCase{"http://jan:tajne@proxy:8080", "proxy", "8080"},
                                           VariableCase{"http://[::1]:3128", "[::1]", "3128"},
                                           VariableCase{"proxy", "proxy", ""}));

TEST(ProxyVariableEdge, AValueWithoutAHostGivesNothing) {
    EXPECT_FALSE(parseProxyVariable(""));
    EXPECT_FALSE(parseProxyVariable("http://:8080"));
}

TEST(ProxyEnvironment, HttpsProxyComesBeforeHttpProxy) {
    std::map<std::string, std::string> vars{{"http_proxy", "a:1"}, {"HTTPS_PROXY", "b:2"}};
    const auto lookup = [&](const char* name) {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(proxyFromEnvironment(lookup)->host, "b");
    vars.erase("HTTPS_PROXY");
    EXPECT_EQ(proxyFromEnvironment(lookup)->host, "a");
    vars.clear();
    EXPECT_FALSE(proxyFromEnvironment(lookup));
}

// The server answers the proxy test only through the proxy; the proxy answers for it.
struct DetectionTest : ::testing::Test {
    DetectionTest() {
        proxy.answerWith("[ProxyTest:1:]");
        server.answerWith("[ProxyTest:0:]");
    }
    FoundProxy loopbackProxy() const { return {"127.0.0.1", std::to_string(proxy.port())}; }

    LoopbackServer server, proxy;
    CurlHttpClient http;
    TNSetup setup;
};

TEST_F(DetectionTest, AWorkingSystemProxyIsFoundTestedAndStored) {
    const ProxyDetection d = detectProxy(http, server.address(), true, loopbackProxy());
    EXPECT_EQ(d.result, ProxyDetection::FoundWorking);
    EXPECT_EQ(proxy.seen().back().target, server.address() + "/system/funkce/test-proxy.php");
    storeProxyDetection(setup, d, true);
    EXPECT_TRUE(setup.getFlag("Proxy_Pouzivat"));
    EXPECT_FALSE(setup.getFlag("Proxy_Overovat"));
    EXPECT_EQ(setup.getText("Proxy_Host").view(), "127.0.0.1");
    EXPECT_EQ(setup.getText("Proxy_Port").view(), std::to_string(proxy.port()));
    EXPECT_EQ(setup.getText("Docasne_Proxy_Port").view(), std::to_string(proxy.port()));
}

TEST_F(DetectionTest, AServerReachableWithoutAProxyNeedsNone) {
    server.answerWith("[ProxyTest:1:]");
    setup.setInt("Proxy_Pouzivat", 1, setupType::Flag);
    const ProxyDetection d = detectProxy(http, server.address(), true, loopbackProxy());
    EXPECT_EQ(d.result, ProxyDetection::NotNeeded);
    EXPECT_TRUE(proxy.seen().empty());
    storeProxyDetection(setup, d, true);
    EXPECT_FALSE(setup.getFlag("Proxy_Pouzivat"));
}

TEST_F(DetectionTest, WithoutAWorkingProxyNothingIsStoredButTheFoundValues) {
    proxy.answerWith("nic");
    const ProxyDetection found = detectProxy(http, server.address(), true, loopbackProxy());
    EXPECT_EQ(found.result, ProxyDetection::Found);
    storeProxyDetection(setup, found, true);
    EXPECT_FALSE(setup.getFlag("Proxy_Pouzivat"));
    EXPECT_EQ(setup.getText("Docasne_Proxy_Host").view(), "127.0.0.1");
    EXPECT_EQ(detectProxy(http, server.address(), true, std::nullopt).result, ProxyDetection::NoneFound);
    EXPECT_EQ(detectProxy(http, server.address(), false, loopbackProxy()).result, ProxyDetection::Found);
}

}  // namespace
