#include <gtest/gtest.h>

#include "online/ServerAddress.h"

namespace {

struct AddressCase {
    const char* address;
    bool acceptable;
};

class ServerAddressCheck : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddressCheck, AcceptsHttpsAndPlainHttpOnlyOnThisComputer) {
    EXPECT_EQ(serverAddress::acceptable(GetParam().address), GetParam().acceptable) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerAddressCheck,
    ::testing::Values(AddressCase{"https://www.lumidex.example.org", true},
                      AddressCase{"https://server.example.com:8443", true}, AddressCase{"http://127.0.0.1:8080", true},
                      AddressCase{"http://127.1.2.3", true}, AddressCase{"http://localhost:1234", true},
                      AddressCase{"http://[::1]:1234", true}, AddressCase{"http://www.lumidex.example.org", false},
                      AddressCase{"http://127.0.0.1.example.org", false}, AddressCase{"http://127.example.org", false},
                      AddressCase{"http://127.0.0.1@evil.example.org", false},
                      AddressCase{"https://user:heslo@example.org", false}, AddressCase{"ftp://127.0.0.1", false},
                      AddressCase{"https://", false}, AddressCase{"https://a b", false}, AddressCase{"", false}));

TEST(ServerAddress, EffectiveAddressFallsBackToTheProductsServer) {
    EXPECT_EQ(serverAddress::effective(""), serverAddress::defaultAddress());
    EXPECT_EQ(serverAddress::effective("http://example.org"), serverAddress::defaultAddress());
    EXPECT_EQ(serverAddress::effective("http://127.0.0.1:9/"), "http://127.0.0.1:9");
    EXPECT_TRUE(serverAddress::defaultAddress().starts_with("https://"));
}

}  // namespace
