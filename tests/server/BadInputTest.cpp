/*
 * Sends malformed, hostile and oversized requests to a running server over HTTP and checks that
 * they are refused while the stored rows stay as they were. The fixture first stores an
 * installation, a news item and a record, so there is something to damage. One test then sends a
 * table of requests and compares a text dump of the database after each of them. Another uploads
 * SQL text in the fields of a book and reads it back through auto-fill. A second fixture starts
 * the server with a tiny request rate to get answers of 429.
 */
#include "catalogue/RecordFields.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "online/RecordAutoFill.h"
#include "online/RecordUpload.h"
#include "server/PgDatabase.h"
#include "server/ServerFixture.h"
#include "server/SqliteDatabase.h"

namespace {

// send() puts a relative target straight after this, so the slash at the end is needed:
// "login.php" becomes "/produkty/software/lumidex/app/login.php".
constexpr std::string_view kApp = "/produkty/software/lumidex/app/";
// The quote and the bracket would end a string and a value list in a statement put together from
// text, and "--" would hide the rest of it.
constexpr std::string_view kEvil = "x'); DROP TABLE record; --\"";
// The names of a list are split at ";".
constexpr std::string_view kEvilName = "Rock' OR '1'='1\" --";

// Every text field of the part that travels to the server, with its server name.
template <class Table, class Part, class Fn>
void forEachServerText(const Table& table, Part& part, Fn fn) {
    // The table describes the fields by member pointers, so the same walk can fill a record before
    // its upload and check the one that comes back.
    fields::forEach(table, [&](const auto& f) {
        // Decided at compile time: fn takes a TNString&, so a call for a number or date field
        // would not even compile.
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(f)>::ValueType, TNString>) {
            if (!f.about.server.empty()) fn(part.*f.member, f.about.server);
        }
    });
}

// One request and the HTTP status it has to get.
struct BadRequest {
    std::string method;
    std::string target;  // below the application path unless it begins with "/"
    std::string body;
    int status;
};

// Fills the database before each test, so that the dump has rows a bad request could change.
struct BadInput : ServerFixture {
    void SetUp() override {
        ServerFixture::SetUp();
        // A skip in the base set-up only ends that function. Without this check the steps below
        // would run with no server to talk to.
        if (IsSkipped()) return;
        // The requests below write idinst=1 as a literal, so they count on this installation
        // getting the id 1; 777 stands for one the server does not know.
        installation = newInstallation();
        command({"news", "add", "--title", "a", "--text", "b", "--link", "c"});
        TNWebData answer;
        ServerChannel c = channel();
        // %2D1 is -1, the id of a record not yet stored. This is the first of the two records that
        // the SQL test counts, and the "Abc" it looks up at its end.
        c.send("uloz-mediaitem.php?appid=4&appprefix=lmdx1&idinst=" + std::to_string(installation) +
                   "&verze=109&IDZaznamu=%2D1&Typ=1&Nazev=Abc",
               &answer);
    }

    // Every row of every table, to see that nothing changed.
    std::string everything() {
        // The result is only compared with another one from the same storage, so the two dialects
        // need not agree: encode() writes hex in small letters, hex() in capitals.
        std::string all;
        if (GetParam() == "postgresql") {
            PgConnection copy(db);
            // The ORDER BY inside string_agg is needed because PostgreSQL promises no row order
            // without it, and the same rows could then give another text. Hex keeps the bytes of a
            // title or path from being taken for the separators.
            for (const char* sql :
                 {"SELECT string_agg(id || ',' || version || ',' || last_seen, ';' ORDER BY id) FROM installation",
                  "SELECT string_agg(id || ',' || time || ',' || encode(title, 'hex'), ';' ORDER BY id) FROM news",
                  "SELECT string_agg(version || ',' || encode(path, 'hex'), ';' ORDER BY path) FROM release_file",
                  "SELECT string_agg(id || ',' || updated || ',' || encode(items, 'hex'), ';' ORDER BY id) FROM record",
                  "SELECT string_agg(id || ',' || encode(text, 'hex'), ';' ORDER BY id) FROM recommendation"})
                all += copy.run(sql).bytes(0, 0) + "|";
            return all;
        }
        SqliteDatabase copy(db);
        for (const char* sql : {"SELECT group_concat(id || ',' || version || ',' || last_seen, ';') FROM installation",
                                "SELECT group_concat(id || ',' || time || ',' || hex(title), ';') FROM news",
                                "SELECT group_concat(version || ',' || hex(path), ';') FROM release_file",
                                "SELECT group_concat(id || ',' || updated || ',' || hex(items), ';') FROM record",
                                "SELECT group_concat(id || ',' || hex(text), ';') FROM recommendation"}) {
            SqliteStatement s = copy.prepare(sql);
            // An aggregate without GROUP BY gives exactly one row, even for an empty table, so a
            // single step is enough.
            s.step();
            all += s.bytes(0) + "|";
        }
        return all;
    }

    // Uses a plain HTTP client and not the program's channel, so that a test can choose the
    // method, send a body with a GET or leave the application path. A new client for each request
    // keeps a connection closed after one refusal from disturbing the next.
    httplib::Result send(const BadRequest& r) {
        httplib::Client web("127.0.0.1", port);
        // "/etc/passwd" goes out as it is, while "../../login.php" is put below the application
        // path and tries to climb out of it.
        const std::string target = r.target.starts_with('/') ? r.target : std::string(kApp) + r.target;
        httplib::Request request;
        request.method = r.method;
        request.path = target;
        request.body = r.body;
        if (!r.body.empty()) request.set_header("Content-Type", "application/octet-stream");
        return web.send(request);
    }

    // Set by SetUp(); the end of the first test expects a newer installation to get a higher id.
    int32_t installation = -1;
};

// Nothing is escaped here, so the caller writes the percent codes. The second argument replaces
// the whole default tail: passing "&verze=109" leaves out sul, which is one of the cases.
std::string login(const std::string& idinst, const std::string& rest = "&verze=109&sul=qmv") {
    return "login.php?appid=4&appprefix=lmdx1&idinst=" + idinst + rest;
}
// The fixed part is well formed. The caller adds Typ and Nazev and spoils one of the values, or
// leaves out Nazev as one case does.
std::string upload(const std::string& params) {
    return "uloz-mediaitem.php?appid=4&appprefix=lmdx1&idinst=1&verze=109&IDZaznamu=%2D1" + params;
}
std::string autoFill(const std::string& params) {
    return "automaticky-vyplnit.php?idinst=1&appid=4&appprefix=lmdx1&verze=109&sul=qmv" + params;
}
std::string recommend(const std::string& params) { return "odeslat-doporuceni.php?" + params; }
// A message of acceptable length for the cases where the address or the installation is wrong, so
// that the text is not the reason for the refusal. The cases with a wrong text bring their own:
// "kratky" with 6 letters and one with 2001.
constexpr const char* kText = "&zprava=Zkus+Lumidex%2C+stoji+za+to+opravdu";

TEST_P(BadInput, EveryBadRequestIsAnsweredWithAnErrorAndChangesNothing) {
    // The wrong values are of several kinds: 1%27%20OR%20%271%27%3D%271 decodes to 1' OR '1'='1,
    // 99999999999 is above the 32-bit limit of 2147483647, and %zz is no hex escape. The last rows
    // break the limits of HTTP itself: body size (413), method (405) and length of the address
    // (414).
    const std::vector<BadRequest> cases = {
        {"GET", "/", "", 404},
        {"GET", "/etc/passwd", "", 404},
        {"GET", "neni.php", "", 404},
        {"GET", "../../login.php", "", 404},
        {"GET", login("abc"), "", 400},
        {"GET", login("1%27%20OR%20%271%27%3D%271"), "", 400},
        {"GET", login("99999999999"), "", 400},
        {"GET", login("1", "&verze=-5&sul=qmv"), "", 400},
        {"GET", login("1", "&verze=109"), "", 400},
        {"GET", login("1", "&verze=109&sul=qmv%zz"), "", 400},
        {"GET", "login.php?appid=5&appprefix=lmdx1&idinst=1&verze=109&sul=qmv", "", 400},
        {"GET", "novinky.php?appid=4&idinst=1&verze=109&cas=-1&id=1;DROP+TABLE+news", "", 400},
        {"GET", "aktualizace.php?verze=1%20OR%201", "", 400},
        {"GET", "download.php?soubor=..%2F..%2Fetc%2Fpasswd&verze=110&odkud=0&maxlength=65536", "", 400},
        {"GET", "download.php?soubor=update.manifest&verze=110&odkud=-1&maxlength=10", "", 400},
        {"GET", "download.php?soubor=update.manifest&verze=110&odkud=0&maxlength=0", "", 400},
        {"GET", "download.php?soubor=update.manifest&verze=110&odkud=0&maxlength=70000", "", 400},
        {"GET", "download.php?soubor=neni&verze=110&odkud=0&maxlength=10", "", 404},
        {"GET", autoFill("&OdPozice=-1&Typ=9&Nazev=a&PuvodniNazev=&Interpret="), "", 400},
        {"GET", autoFill("&OdPozice=x&Typ=1&Nazev=a&PuvodniNazev=&Interpret="), "", 400},
        {"GET", autoFill("&OdPozice=-1&Typ=1&Nazev=" + std::string(300, 'a') + "&PuvodniNazev=&Interpret="), "", 400},
        {"GET", upload("&Typ=1%27&Nazev=a"), "", 400},
        {"GET", upload("&Typ=1&Nazev=a&DatumVydaniRok=99999"), "", 400},
        {"GET", upload("&Typ=2&Nazev=a&Delka=1+OR+1"), "", 400},
        {"GET", upload("&Typ=2&Nazev=a&Barevny=2"), "", 400},
        {"GET", upload("&Typ=3&Nazev=a&TypKnihy=99"), "", 400},
        {"GET", upload("&Typ=1&Interpret=a"), "", 400},
        {"GET", "uloz-mediaitem.php?appid=4&appprefix=lmdx1&idinst=777&verze=109&IDZaznamu=%2D1&Typ=1&Nazev=a", "",
         403},
        {"GET", "uloz-mediaitem.php?appid=4&appprefix=lmdx1&idinst=1&verze=109&IDZaznamu=1+OR+1%3D1&Typ=1&Nazev=a", "",
         400},
        {"GET", recommend("idinst=abc&email=a%40b.cz&email_prijemce=c%40d.cz") + kText, "", 400},
        {"GET", recommend("idinst=1&email=a%27%40b.cz&email_prijemce=c%40d.cz") + kText, "", 400},
        {"GET", recommend("idinst=1&email=a%40b.cz&email_prijemce=c%40d.cz&zprava=kratky"), "", 400},
        {"GET", recommend("idinst=1&email=a%40b.cz&email_prijemce=c%40d.cz&zprava=" + std::string(2001, 'a')), "", 400},
        {"GET", recommend("idinst=777&email=a%40b.cz&email_prijemce=c%40d.cz") + kText, "", 403},
        {"POST", login("1"), std::string(1024 * 1024, 'x'), 413},
        {"GET", login("1"), std::string(100, 'x'), 413},
        {"PUT", login("1"), "", 405},
        {"DELETE", "/", "", 405},
        {"GET", login("1", "&verze=109&sul=qmv&x=" + std::string(20'000, 'a')), "", 414},
    };
    // Taken after SetUp() has written its rows. The dump contains last_seen, so a refused log-in
    // that still touched its installation can show up too.
    const std::string before = everything();
    for (const BadRequest& r : cases) {
        // Names the request in a failure message, cut to 120 characters because one target is over
        // 20,000 long.
        SCOPED_TRACE(r.method + " " + r.target.substr(0, 120));
        const httplib::Result result = send(r);
        // A request that got no answer at all has no status to read, so the test stops here before
        // the result is dereferenced.
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, r.status);
        // An error may have no body or one in the program's own answer format, which begins with
        // "[", but not an HTML page or a database message.
        EXPECT_TRUE(result->body.empty() || result->body.starts_with("[")) << result->body;
        // Compared inside the loop, so that a change is reported with the request that made it.
        EXPECT_EQ(everything(), before);
    }
    // Still serving.
    EXPECT_GT(newInstallation(), installation);
}

TEST_P(BadInput, SqlInEveryTextFieldIsKeptAsTextAndHarmsNoOtherRow) {
    TNMediaList list(clock, order);
    // add() returns a position in the list. The record stores ids, so idAt() translates it below.
    const int32_t category = list.kategorie.list.add(TNString(kEvilName));
    const int32_t keyword = list.keywords.list.add(TNString(kEvilName));
    TNMediaItem record;
    // Comes before the book fields are filled, because kniha() is dereferenced there and belongs
    // to this type.
    record.setType(media_enums::kKniha);
    forEachServerText(record_fields::kItem, record, [](TNString& text, std::string_view) { text = TNString(kEvil); });
    forEachServerText(record_fields::kBook, *record.kniha(),
                      [](TNString& text, std::string_view) { text = TNString(kEvil); });
    record.Kategorie = {list.kategorie.list.idAt(category)};
    record.Keywords = {list.keywords.list.idAt(keyword)};
    ServerChannel c = channel();
    TNWebData answer;
    c.send(serverRequest::upload(record, list.kategorie.list, list.keywords.list, installation), &answer);
    ASSERT_GE(answer.find("IDZaznamu"), 0);
    // The record from SetUp() and this one. A statement that broke out of its string could have
    // dropped the table or changed the count.
    EXPECT_EQ(store->recordCount(), 2);

    // The hostile text is now the search term, so it passes through the lookup as well as through
    // the insert.
    c.send(serverRequest::autoFill(installation, media_enums::kKniha, TNString(kEvil), "", ""), &answer);
    // Empty lists, which the names in the answer are added to. Their ids need not match those in
    // the uploader's list, so the checks below look the names up again.
    TNMediaKategorie categories;
    TNMediaKeyWords keywords;
    FetchedRecord fetched;
    // The record is found but not approved, as it came from an upload and not from an operator's
    // import.
    ASSERT_EQ(readAutoFill(answer, media_enums::kKniha, categories, keywords, clock, fetched),
              AutoFillOutcome::NotApproved);
    const auto isEvil = [](TNString& text, std::string_view name) { EXPECT_EQ(text.view(), kEvil) << name; };
    forEachServerText(record_fields::kItem, fetched.record, isEvil);
    forEachServerText(record_fields::kBook, *fetched.record.kniha(), isEvil);
    EXPECT_EQ(fetched.record.Kategorie, (TNIdList{categories.idAt(categories.findByName(TNString(kEvilName), false))}));
    EXPECT_EQ(fetched.record.Keywords, (TNIdList{keywords.idAt(keywords.findByName(TNString(kEvilName), false))}));
    // The first record is as it was.
    c.send(serverRequest::autoFill(installation, media_enums::kAudio, "Abc", "", ""), &answer);
    EXPECT_EQ(answer[answer.find("PocetNalezenych")].number, 1);
    EXPECT_EQ(answer[answer.find("Nazev")].value.view(), "Abc");
}

// At 0.001 requests per second a new one is allowed after 1000 seconds, so the burst of 3 is not
// refilled while the test runs.
struct RateLimited : ServerFixture {
    RateLimited() : ServerFixture(HttpLimits{.requestsPerSecond = 0.001, .requestBurst = 3}) {}
};

TEST_P(RateLimited, AClientOverItsRateIsAnswered429) {
    httplib::Client web("127.0.0.1", port);
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i) {
        const auto result = web.Get("/system/funkce/test-proxy.php");
        ASSERT_TRUE(result);
        statuses.push_back(result->status);
    }
    // The burst covers the first three requests; the fourth and fifth find it used up.
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429}));
}

INSTANTIATE_TEST_SUITE_P(Storages, BadInput, kStorages, storageName);
INSTANTIATE_TEST_SUITE_P(Storages, RateLimited, kStorages, storageName);

}  // namespace
