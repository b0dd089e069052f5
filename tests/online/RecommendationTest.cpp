#include <gtest/gtest.h>

#include "core/Cp1250.h"
#include "online/OnlineFixture.h"
#include "online/Recommendation.h"
#include "support/CaseName.h"

namespace {

struct AddressCase {
    const char* name;
    const char* address;       // UTF-8
    const char* problemStart;  // empty: valid
};

class EmailCheck : public ::testing::TestWithParam<AddressCase> {};

TEST_P(EmailCheck, TheFirstFailingCheckDecides) {
    const std::optional<TNString> problem = recommendation::addressProblem(cz(GetParam().address).view());
    if (std::string_view(GetParam().problemStart).empty()) {
        EXPECT_FALSE(problem) << cp1250::toUtf8(*problem);
        return;
    }
    ASSERT_TRUE(problem);
    const std::string text = cp1250::toUtf8(*problem);
    EXPECT_TRUE(text.starts_with(GetParam().problemStart)) << text;
    EXPECT_TRUE(text.ends_with("\nVzor e-mailové adresy: jan.novak@example.cz")) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, EmailCheck,
    ::testing::Values(AddressCase{"Empty", "", "E-mailová adresa není zadána!\n"},
                      AddressCase{"NoAt", "jan.example.cz", "E-mailová adresa neobsahuje žádný zavináč"},
                      AddressCase{"TwoAts", "jan@@example.cz", "E-mailová adresa obsahuje příliš mnoho zavináčů"},
                      AddressCase{"AtFirst", "@example.cz", "Zavináč (znak \"@\") nesmí být na začátku"},
                      AddressCase{"AtLast", "jan.novak@", "Zavináč (znak \"@\") nesmí být na konci"},
                      AddressCase{"Diacritics", "jaň@example.cz", "E-mailová adresa obsahuje nepovolené znaky!"},
                      AddressCase{"NoDotAfterAt", "jan.novak@example", "Za zavináčem (znak \"@\") není žádná tečka!"},
                      AddressCase{"Valid", "jan_novak-1@mail.example.cz", ""}),
    CaseName());

TEST(RecommendationRequest, TheTextLosesItsDiacriticsAndIsEncoded) {
    EXPECT_EQ(recommendation::request(57, "ja@example.cz", "ty@example.cz", cz("Ahoj, přečti si tohle!")),
              "odeslat-doporuceni.php?idinst=57&email=ja%40example%2Ecz&email_prijemce=ty%40example%2Ecz"
              "&zprava=Ahoj%2C+precti+si+tohle%21");
}

TEST_F(OnlineFixture, TheReturnCodeAndTextComeFromTheAnswer) {
    ServerChannel channel(http, ServerConnectionSettings::fromSetup(setup));
    bodies["odeslat-doporuceni.php"] = "[ReturnCode:3:][ReturnText:Chyba serveru:]";
    ReturnCodeAnswer answer = sendWithReturnCode(channel, "odeslat-doporuceni.php?idinst=1");
    EXPECT_EQ(answer.code, 3);
    EXPECT_EQ(answer.text.view(), "Chyba serveru");
    showReturnCode(platform, answer);
    bodies["odeslat-doporuceni.php"] = "[Jine:1:]";
    answer = sendWithReturnCode(channel, "odeslat-doporuceni.php?idinst=1");
    EXPECT_EQ(answer.code, -1);
    showReturnCode(platform, answer);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text, "Chyba serveru");
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(platform.messages[1].text,
              "Spojení se serverem se nepodařilo navázat (-1)!\nZkontrolujte, zda jste připojeni k internetu a "
              "opakujte akci.");
}

}  // namespace
