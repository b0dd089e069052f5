/*
 * Answers the program's requests: the target is parsed, a method is chosen by the script's name,
 * and the method builds a body of named items. Parameters go through number() and text(), which
 * throw BadRequest; handle() turns that and StoreError into error answers, so the methods need no
 * error paths for them. Methods that write to the store do so after their parameters have been
 * checked. The handler keeps no state of its own between requests beyond its settings and one
 * callback.
 */
#include "server/RequestHandler.h"

#include <climits>
#include <stdexcept>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "online/Recommendation.h"
#include "online/ServerLogin.h"
#include "online/ServerValues.h"
#include "online/TNWebData.h"
#include "online/UpdateManifest.h"
#include "server/RecordSearch.h"
#include "server/SearchKey.h"
#include "server/SqliteDatabase.h"
#include "server/UploadedRecord.h"
#include "users/Base64.h"

namespace {

constexpr std::string_view kProxyTestPath = "/system/funkce/test-proxy.php";
// The most bytes of a file one download answer carries. Base64 makes four characters of three
// bytes, so a full chunk takes about 87,400 characters in the answer.
constexpr int64_t kMaxChunk = 65536;
constexpr size_t kMaxSearchText = 255;
constexpr size_t kMaxFileName = 1024;
constexpr int64_t kDay = 24 * 60 * 60;

// A request the program would never send; answered with 400 and the reason.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text is written in UTF-8 in this source and converted by cz(), as the bodies are in
// Windows-1250.
ServerAnswer error(int status, std::string_view czechUtf8) {
    return {status, TNWebData::item("ErrorCode", cz(czechUtf8).view())};
}

// Both limits are included. A missing value, one that is no number and one out of range each give
// their own reason. Callers cast the result to int32_t, which holds as long as they pass limits
// within that type.
int64_t number(const QueryText& q, std::string_view name, int64_t min, int64_t max) {
    if (!q.find(name)) throw BadRequest(std::string(name) + " missing");
    const std::optional<int64_t> n = q.number(name);
    if (!n) throw BadRequest(std::string(name) + " not a number");
    if (*n < min || *n > max) throw BadRequest(std::string(name) + " out of range");
    return *n;
}

// The length is counted in bytes, and an empty value passes. The reference points into the query,
// so it must not be kept beyond the request.
const std::string& text(const QueryText& q, std::string_view name, size_t maxLength) {
    const std::string* value = q.find(name);
    if (!value) throw BadRequest(std::string(name) + " missing");
    if (value->size() > maxLength) throw BadRequest(std::string(name) + " too long");
    return *value;
}

// The program's own identity, as the log-in, the auto-fill and the upload send it.
void checkApplication(const QueryText& q) {
    if (number(q, "appid", 0, INT32_MAX) != app::kProgramNumber) throw BadRequest("appid unknown");
    // The prefix may be absent, but when it is sent it must be right; the number above is
    // required.
    if (const std::string* prefix = q.find("appprefix"); prefix && *prefix != app::kProductCode)
        throw BadRequest("appprefix unknown");
}

// Lets -1 through and checks the form only. Whether the installation exists is a separate question
// to the store, which upload() and recommend() ask.
int32_t installation(const QueryText& q) { return static_cast<int32_t>(number(q, "idinst", -1, INT32_MAX)); }

// Puts a semicolon after each name, the last one too: "a" and "b" give "a;b;", and no names give
// an empty text.
std::string joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += name + ";";
    return list;
}

}  // namespace

// A failure has to be a BadRequest or a StoreError to become an answer here; the reason of a
// BadRequest goes to the client, that of a StoreError does not.
ServerAnswer RequestHandler::handle(std::string_view target, std::string_view clientAddress) {
    const std::optional<QueryText> query = QueryText::parse(target);
    if (!query) return error(400, "Chybný požadavek.");
    try {
        return route(*query, clientAddress);
    } catch (const BadRequest& bad) {
        return error(400, std::string("Chybný požadavek: ") + bad.what());
    } catch (const StoreError&) {
        return error(503, "Databáze serveru je nedostupná.");
    }
}

ServerAnswer RequestHandler::route(const QueryText& q, std::string_view clientAddress) {
    if (q.path == kProxyTestPath) return {200, TNWebData::item("ProxyTest", 1)};
    if (!q.path.starts_with(app::kAppBasePath)) return error(404, "Neznámá adresa.");
    // The prefix was checked just above, so the cut stays within the path. The rest must equal a
    // script's name exactly, including upper and lower case.
    const std::string_view script = std::string_view(q.path).substr(app::kAppBasePath.size());
    if (script == "login.php") return logIn(q);
    if (script == "novinky.php") return news(q);
    if (script == "aktualizace.php") return updateCheck(q);
    if (script == "download.php") return download(q);
    if (script == "automaticky-vyplnit.php") return autoFill(q);
    if (script == "uloz-mediaitem.php") return upload(q);
    if (script == "odeslat-doporuceni.php") return recommend(q, clientAddress);
    return error(404, "Neznámá adresa.");
}

ServerAnswer RequestHandler::logIn(const QueryText& q) {
    checkApplication(q);
    const int32_t claimed = installation(q);
    const auto version = static_cast<int32_t>(number(q, "verze", 0, INT32_MAX));
    if (const std::string* salt = q.find("sul"); !salt || *salt != serverRequest::kSalt)
        throw BadRequest("sul unknown");
    // The answer carries the id the store returns, which the client has to take in place of the
    // one it claimed.
    const int32_t id = store_.logIn(claimed, version, clock_.now().unixSeconds);
    const std::optional<ReleaseOffer> release = store_.newestRelease();
    std::string body = TNWebData::item("Login", 1) + TNWebData::item("IDInstalace", id) +
                       TNWebData::item("Verze", release ? std::max(release->version, version) : version);
    if (!settings_.homepage.empty()) body += TNWebData::item("Homepage", settings_.homepage);
    return {200, body};
}

ServerAnswer RequestHandler::news(const QueryText& q) {
    checkApplication(q);
    // This call and the next are made for their checks alone; they throw when the parameter is
    // missing or wrong, and the values are not used.
    installation(q);
    number(q, "verze", 0, INT32_MAX);
    const auto time = static_cast<int32_t>(number(q, "cas", -1, INT32_MAX));
    const auto id = static_cast<int32_t>(number(q, "id", -1, INT32_MAX));
    const std::optional<NewsItem> item = store_.newsAfter(id, time);
    // Having no news is a success with an empty body, not an error.
    if (!item) return {200, ""};
    return {200, TNWebData::item("Novinky_ID", item->id) + TNWebData::item("Novinky_Cas", item->time) +
                     TNWebData::item("Novinky_Nadpis", item->title) + TNWebData::item("Novinky_Text", item->text) +
                     TNWebData::item("Novinky_Odkaz", item->link)};
}

ServerAnswer RequestHandler::updateCheck(const QueryText& q) {
    const auto running = number(q, "verze", 0, INT32_MAX);
    const std::optional<ReleaseOffer> release = store_.newestRelease();
    // Only a strictly higher version is offered. No release at all and an up-to-date client get
    // the same empty answer.
    if (!release || release->version <= running) return {200, ""};
    return {200, TNWebData::item("NovaVerze", release->version) +
                     TNWebData::item("SeznamSouboru", joined(release->paths)) +
                     TNWebData::item("SeznamSlozek", joined(release->folders))};
}

// Serves one piece of a release file per request, and the client moves "odkud" on by "Delka". A
// file of 100000 bytes fetched in full pieces of 65536 takes two: the first ends at 65536, the
// second brings 34464 from there, and as 65536 + 34464 is the total, "StazenoVse" is true.
ServerAnswer RequestHandler::download(const QueryText& q) {
    const std::string& name = text(q, "soubor", kMaxFileName);
    const auto version = static_cast<int32_t>(number(q, "verze", 0, INT32_MAX));
    const int64_t from = number(q, "odkud", 0, INT32_MAX);
    const int64_t length = number(q, "maxlength", 1, kMaxChunk);
    if (!updateTargetPath("?", name)) throw BadRequest("soubor not a file name");
    const std::optional<FileChunk> chunk = store_.releaseChunk(version, name, from, length);
    // A start exactly at the end is allowed, so an empty file can be asked for from 0 and is
    // answered as complete.
    if (!chunk || from > chunk->total) return error(404, "Soubor neexistuje.");
    const auto* bytes = reinterpret_cast<const uint8_t*>(chunk->bytes.data());
    return {200, TNWebData::item("Velikost", chunk->total) +
                     TNWebData::item("Delka", static_cast<int64_t>(chunk->bytes.size())) +
                     TNWebData::item("StazenoVse", from + static_cast<int64_t>(chunk->bytes.size()) == chunk->total) +
                     TNWebData::item("Data", base64::encode({bytes, chunk->bytes.size()}))};
}

// Gives one match per request along with the number of all. The search and the ranking run anew
// each time, so stepping through the positions relies on rankMatches ordering the same records the
// same way.
ServerAnswer RequestHandler::autoFill(const QueryText& q) {
    checkApplication(q);
    installation(q);
    const int64_t position = number(q, "OdPozice", -1, INT32_MAX);
    RecordQuery query;
    query.kind = static_cast<int32_t>(number(q, "Typ", 1, 3));
    // The three texts must all be present but may be empty; an empty key earns no points in the
    // ranking. The limit applies to the text as sent, before it is made into a key.
    query.nameKey = searchKey(text(q, "Nazev", kMaxSearchText));
    query.originalKey = searchKey(text(q, "PuvodniNazev", kMaxSearchText));
    query.artistKey = searchKey(text(q, "Interpret", kMaxSearchText));
    const std::vector<StoredRecord> candidates = store_.findRecords(query);
    const std::vector<RecordMatch> matches = rankMatches(candidates, query, order_);
    // Positions -1 and 0 both mean the first match.
    const auto at = static_cast<size_t>(std::max<int64_t>(position, 0));
    std::string body = TNWebData::item("PocetNalezenych", static_cast<int64_t>(matches.size()));
    // Past the last match, or with none, the answer holds the count alone.
    if (at >= matches.size()) return {200, body};
    const RecordMatch& best = matches[at];
    body += TNWebData::item("Schvaleno", best.record->approved ? 1 : 0);
    body += TNWebData::item("HledanoPodle", serverFieldCaption(best.by));
    body += best.record->items;
    return {200, body};
}

ServerAnswer RequestHandler::upload(const QueryText& q) {
    checkApplication(q);
    const int32_t from = installation(q);
    number(q, "verze", 0, INT32_MAX);
    UploadReading reading = readUpload(q);
    if (!reading.record) throw BadRequest(reading.problem);
    // Asked after the record was read, so a malformed record gets 400 even from an unknown
    // installation.
    if (!store_.installationKnown(from)) return error(403, "Neznámá instalace.");
    const StoredRecord stored = toStored(*reading.record, from, false);
    const std::vector<int32_t> ids = store_.storeRecords({&stored, 1}, clock_.now().unixSeconds);
    // Exactly one record was passed, so the first id is the one it got.
    return {200, TNWebData::item("IDZaznamu", ids.front())};
}

ServerAnswer RequestHandler::recommend(const QueryText& q, std::string_view clientAddress) {
    const int32_t from = installation(q);
    const std::string& sender = text(q, "email", 255);
    const std::string& recipient = text(q, "email_prijemce", 255);
    const std::string& message = text(q, "zprava", recommendation::kMaxTextLength);
    // A refusal here carries "ReturnCode" 0 and a text, unlike the "ErrorCode" answer that missing
    // or overlong parameters get through BadRequest.
    const auto refused = [](int status, const TNString& why) {
        return ServerAnswer{status,
                            TNWebData::item("ReturnCode", int64_t{0}) + TNWebData::item("ReturnText", why.view())};
    };
    if (!store_.installationKnown(from)) return refused(403, cz("Neznámá instalace."));
    for (const std::string* address : {&sender, &recipient})
        if (const auto problem = recommendation::addressProblem(*address)) return refused(400, *problem);
    if (message.size() < static_cast<size_t>(recommendation::kMinTextLength))
        return refused(400, cz("Text doporučení je příliš krátký."));
    const int64_t now = clock_.now().unixSeconds;
    // The window is the last 24 hours before this request, not the calendar day.
    const ServerStore::Recent recent = store_.recommendationsSince(from, clientAddress, now - kDay);
    // The counts do not include the present request, hence "at least": with a limit of 5, the
    // sixth within a day finds 5 and is refused. Reaching either limit is enough, so many
    // installations behind one address share the address's limit.
    if (recent.byInstallation >= settings_.recommendationsPerInstallation ||
        recent.byAddress >= settings_.recommendationsPerAddress)
        return refused(429, cz("Dnes už bylo odesláno příliš mnoho doporučení. Zkuste to prosím zítra."));
    // The text goes into an e-mail: no control characters, line breaks as CR LF.
    const TNString text = server_values::fieldText(message, recommendation::kMaxTextLength, true);
    store_.queueRecommendation(
        {0, from, now, std::string(clientAddress), sender, recipient, std::string(text.view()), false});
    // Called after the entry is in the store, so whoever is woken finds it there; it runs on the
    // thread of the request. The answer below does not wait for the mail and confirms only the
    // queueing.
    if (queued_) queued_();
    return {200, TNWebData::item("ReturnCode", 1) +
                     TNWebData::item("ReturnText", cz("Doporučení bylo odesláno. Děkujeme!").view())};
}
