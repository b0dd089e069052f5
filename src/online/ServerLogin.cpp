/*
 * Builds the log-in and news requests and turns their answers into optional fields. The
 * LoginIdentity is shared state: logIn() writes an assigned installation id into it before
 * fetchNews() builds its request from it, and fetchNews() stores the news' id and time there for
 * the next log-in.
 */
#include "online/ServerLogin.h"

#include "core/AppIdentity.h"
#include "core/TextHelpers.h"

namespace {

// Nothing means the item is absent; an item that is present but not purely digits gives 0.
std::optional<int32_t> numberOf(const TNWebData& items, std::string_view name) {
    const int32_t i = items.find(name);
    return i < 0 ? std::nullopt : std::optional<int32_t>(items[i].number);
}

std::optional<TNString> valueOf(const TNWebData& items, std::string_view name) {
    const int32_t i = items.find(name);
    return i < 0 ? std::nullopt : std::optional<TNString>(items[i].value);
}

NewsAnswer fetchNews(ServerChannel& channel, LoginIdentity& identity) {
    TNWebData items;
    // The returned text is not needed: without an answer the items stay empty and each news field
    // becomes nothing.
    channel.send(serverRequest::news(identity), &items);
    NewsAnswer news;
    news.id = numberOf(items, "Novinky_ID");
    news.time = numberOf(items, "Novinky_Cas");
    news.title = valueOf(items, "Novinky_Nadpis");
    news.text = valueOf(items, "Novinky_Text");
    news.link = valueOf(items, "Novinky_Odkaz");
    // An answer lacking the id or the time leaves the earlier one in the identity.
    if (news.id) identity.newsId = *news.id;
    if (news.time) identity.newsTime = *news.time;
    return news;
}

}  // namespace

namespace serverRequest {

std::string login(int32_t installationId) {
    return "login.php?appid=" + std::to_string(app::kProgramNumber) + "&appprefix=" + std::string(app::kProductCode) +
           "&idinst=" + std::to_string(installationId) + "&verze=" + std::to_string(app::kVersionNumber) +
           "&sul=" + std::string(kSalt);
}

std::string news(const LoginIdentity& identity) {
    return "novinky.php?appid=" + std::to_string(app::kProgramNumber) +
           "&idinst=" + std::to_string(identity.installationId) +
           "&verze=" + std::string(urlEncode(std::to_string(app::kVersionNumber)).view()) +
           "&cas=" + std::to_string(identity.newsTime) + "&id=" + std::to_string(identity.newsId);
}

}  // namespace serverRequest

LoginAnswer logIn(ServerChannel& channel, LoginIdentity& identity) {
    LoginAnswer answer;
    TNWebData items;
    if (channel.send(serverRequest::login(identity.installationId), &items).empty()) return answer;
    answer.answered = true;
    // A missing "Login" compares unequal to 1, so it counts as not accepted.
    answer.accepted = numberOf(items, "Login") == 1;
    answer.installationId = numberOf(items, "IDInstalace");
    answer.newestVersion = numberOf(items, "Verze");
    answer.homepage = valueOf(items, "Homepage");
    // Must precede fetchNews(): a first log-in sends idinst=-1, and if the server assigns 57, the
    // news request already carries idinst=57.
    if (answer.installationId) identity.installationId = *answer.installationId;
    answer.news = fetchNews(channel, identity);
    return answer;
}
