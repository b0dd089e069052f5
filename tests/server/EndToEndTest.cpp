/*
 * Runs the program's own online code against a live server, so that both sides of the protocol are
 * tested together. Requests built by the client functions travel through a ServerChannel, operator
 * actions go through command(), and the results are read with the client's parsers or straight
 * from the store. The tests follow a log-in, a news item, a signed release, an uploaded record, an
 * import and a recommendation from one end to the other. Each is run for the storages in
 * kStorages.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>

#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"
#include "online/ProxyDetection.h"
#include "online/Recommendation.h"
#include "online/RecordAutoFill.h"
#include "online/RecordUpload.h"
#include "online/UpdateCheck.h"
#include "server/ServerFixture.h"

namespace {

using EndToEnd = ServerFixture;

// Reads in binary, so that the bytes are compared unchanged. A file that cannot be opened gives an
// empty string, which then fails the comparison with the expected content.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    // An ofstream does not create folders, and "release/Sounds/info.wav" needs two of them.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the server command or the
    // updater can read the whole file right after.
    std::ofstream(path, std::ios::binary) << content;
}

// An Ed25519 key pair made for the test: the private half as a PEM file, the public half raw.
struct TestKey {
    explicit TestKey(const std::filesystem::path& pem)
        : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        // Goes in as the size of the buffer and comes back as the bytes written; a raw Ed25519
        // public key has 32.
        size_t length = publicKey.size();
        EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length);
        // Closed when the constructor ends, so the PEM file is complete before a command is given
        // its path.
        const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(pem.c_str(), "wb"), std::fclose);
        // No cipher is passed, so the key is written unencrypted and can be read without a
        // passphrase.
        PEM_write_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }
    // Both members are initialised before the constructor's body runs, which needs the key made
    // and the buffer already sized.
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key;
    std::vector<uint8_t> publicKey = std::vector<uint8_t>(32);
};

TEST_P(EndToEnd, ALogInGetsAnIdTheNextLogInKeeps) {
    LoginIdentity identity;
    ServerChannel c = channel();
    // logIn() writes the id it was given into identity. The second call passes the same object and
    // so logs in as the same installation.
    const LoginAnswer first = logIn(c, identity);
    ASSERT_TRUE(first.accepted);
    ASSERT_TRUE(first.installationId);
    EXPECT_GT(*first.installationId, 0);
    EXPECT_EQ(identity.installationId, *first.installationId);
    const LoginAnswer second = logIn(c, identity);
    EXPECT_TRUE(second.accepted);
    EXPECT_EQ(second.installationId, first.installationId);
    EXPECT_NE(newInstallation(), *first.installationId);
}

TEST_P(EndToEnd, APublishedNewsItemReachesTheProgramOnce) {
    LoginIdentity identity;
    ServerChannel c = channel();
    // Logs in before anything is published, so the item below is new to an installation that is
    // already known.
    logIn(c, identity);
    command({"news", "add", "--title", "Nová verze", "--text", "Přijďte se podívat", "--link", "https://x.example/n"});
    const LoginAnswer first = logIn(c, identity);
    // The title, text and link are dereferenced below, so the test must stop here if one of them
    // is missing.
    ASSERT_TRUE(first.news.complete());
    // The program keeps its texts in code page 1250 while this source is UTF-8, so they are
    // converted before the comparison.
    EXPECT_EQ(cp1250::toUtf8(*first.news.title), "Nová verze");
    EXPECT_EQ(cp1250::toUtf8(*first.news.text), "Přijďte se podívat");
    EXPECT_EQ(first.news.link->view(), "https://x.example/n");
    EXPECT_FALSE(logIn(c, identity).news.complete());
    command({"news", "add", "--title", "Druhá", "--text", "b", "--link", "c"});
    const LoginAnswer next = logIn(c, identity);
    ASSERT_TRUE(next.news.complete());
    EXPECT_EQ(cp1250::toUtf8(*next.news.title), "Druhá");
}

TEST_P(EndToEnd, AReleaseIsDownloadedVerifiedAndInstalledOnlyWithItsOwnKey) {
    const TestKey maker(folder / "maker.pem"), stranger(folder / "stranger.pem");
    writeFile(folder / "release/lumidex", std::string(200'000, 'P'));  // several chunks
    writeFile(folder / "release/Sounds/info.wav", "RIFF");
    const std::string published = command({"release", "publish", "--version", "110", "--dir",
                                           (folder / "release").string(), "--key", (folder / "maker.pem").string()});
    // The two files are the program and Sounds/info.wav, so the subfolder was walked as well.
    EXPECT_NE(published.find("2 files"), std::string::npos) << published;
    const std::filesystem::path program = folder / "program";
    // Old content in place of the program, so the comparison after the install passes only if the
    // file was really replaced.
    writeFile(program / "lumidex", "old");

    ServerChannel c = channel();
    // The program says it is version 109, so the published 110 is newer and is offered.
    const update::Outcome outcome = update::checkAndDownload(c, program, maker.publicKey, 109);
    ASSERT_EQ(outcome.kind, update::Outcome::Downloaded);
    EXPECT_EQ(outcome.version, 110);
    // Installing is a step of its own after the download, and it is given the public key and the
    // current version again.
    ASSERT_TRUE(update::installStaged(program, maker.publicKey, 109));
    EXPECT_EQ(fileText(program / "lumidex"), std::string(200'000, 'P'));
    EXPECT_EQ(fileText(program / "Sounds/info.wav"), "RIFF");

    // Version 111 is newer but signed with the other key, so the program that trusts only the
    // maker's key must refuse the download and then find nothing it may install.
    command({"release", "publish", "--version", "111", "--dir", (folder / "release").string(), "--key",
             (folder / "stranger.pem").string()});
    EXPECT_EQ(update::checkAndDownload(c, program, maker.publicKey, 110).kind, update::Outcome::Failed);
    EXPECT_FALSE(update::installStaged(program, maker.publicKey, 110));
    // A program that is up to date is offered nothing.
    EXPECT_EQ(update::checkAndDownload(c, program, stranger.publicKey, 111).kind, update::Outcome::NotOffered);
}

TEST_P(EndToEnd, ARecordUploadedByOneInstallationIsFoundByAnothersAutoFill) {
    TNMediaList list(clock, order);
    const int32_t category = list.kategorie.list.add(cz("Vážná hudba"));
    TNMediaItem record;
    record.setType(media_enums::kAudio);
    record.Nazev = cz("Má vlast");
    record.Interpret = cz("Bedřich Smetana");
    record.DatumVydani.year = 1882;
    record.Kategorie = {list.kategorie.list.idAt(category)};
    record.audio()->Vydavatel = "Supraphon";
    const int32_t uploader = newInstallation();
    ServerChannel c = channel();
    TNWebData answer;
    c.send(serverRequest::upload(record, list.kategorie.list, list.keywords.list, uploader), &answer);
    ASSERT_GE(answer.find("IDZaznamu"), 0);
    // The id from the answer goes into the record, so the next upload names the existing row. That
    // is why the count stays at 1 after the second one.
    record.IDZaznamu = answer[answer.find("IDZaznamu")].number;
    EXPECT_GT(record.IDZaznamu, 0);
    // Sent again after a change, it replaces its row.
    record.audio()->Vydavatel = "Panton";
    c.send(serverRequest::upload(record, list.kategorie.list, list.keywords.list, uploader), &answer);
    EXPECT_EQ(answer[answer.find("IDZaznamu")].number, record.IDZaznamu);
    EXPECT_EQ(store->recordCount(), 1);

    const int32_t other = newInstallation();
    // Another installation asks in capitals, without accents and with only the surname: "MA VLAST"
    // has to match "Má vlast", and "smetana" has to match "Bedřich Smetana".
    c.send(serverRequest::autoFill(other, media_enums::kAudio, "MA VLAST", "", cz("smetana")), &answer);
    TNMediaKategorie categories;
    TNMediaKeyWords keywords;
    FetchedRecord fetched;
    ASSERT_EQ(readAutoFill(answer, media_enums::kAudio, categories, keywords, clock, fetched),
              AutoFillOutcome::NotApproved);
    EXPECT_EQ(cp1250::toUtf8(fetched.record.Nazev), "Má vlast");
    EXPECT_EQ(cp1250::toUtf8(fetched.record.Interpret), "Bedřich Smetana");
    EXPECT_EQ(fetched.record.DatumVydani.year, 1882);
    EXPECT_EQ(fetched.record.audio()->Vydavatel.view(), "Panton");
    EXPECT_EQ(fetched.record.Kategorie, (TNIdList{categories.idAt(categories.findByName(cz("Vážná hudba"), false))}));
    EXPECT_NE(cp1250::toUtf8(fetched.description).find("Nalezeno podle položky: Název"), std::string::npos);

    // The same title under another kind: the kind is part of the search, so the audio record must
    // not be offered as a video.
    c.send(serverRequest::autoFill(other, media_enums::kVideo, "MA VLAST", "", ""), &answer);
    EXPECT_EQ(readAutoFill(answer, media_enums::kVideo, categories, keywords, clock, fetched),
              AutoFillOutcome::NotFound);
}

TEST_P(EndToEnd, ImportedRecordsAreFoundApproved) {
    // The first line names the columns, which leaves two records. "Dášenka" stands first on
    // purpose: the order of the file differs from the expected alphabetical one.
    writeFile(folder / "books.csv", "Title,Author\nDášenka,Karel Čapek\nČtení,Karel Čapek\n");
    EXPECT_NE(command({"records", "import", "--csv", (folder / "books.csv").string(), "--kind", "kniha"})
                  .find("2 records imported"),
              std::string::npos);
    EXPECT_EQ(command({"records", "count"}), "2\n");
    ServerChannel c = channel();
    TNWebData answer;
    // -1 is sent in place of an installation id, and the search is still answered. Only the author
    // is given, without its accent.
    c.send(serverRequest::autoFill(-1, media_enums::kKniha, "", "", "capek"), &answer);
    TNMediaKategorie categories;
    TNMediaKeyWords keywords;
    FetchedRecord fetched;
    ASSERT_EQ(readAutoFill(answer, media_enums::kKniha, categories, keywords, clock, fetched),
              AutoFillOutcome::Approved);
    // Both books match, but the answer carries the fields of one record, the first in order.
    EXPECT_EQ(answer[answer.find("PocetNalezenych")].number, 2);
    // Equal matches come in Czech alphabetical order, where "Č" comes before "D".
    EXPECT_EQ(cp1250::toUtf8(fetched.record.Nazev), "Čtení");
}

TEST_P(EndToEnd, ARecommendationIsQueuedInTheOutboxAndLimitedPerInstallation) {
    const int32_t id = newInstallation();
    ServerChannel c = channel();
    const std::string request =
        recommendation::request(id, "jan@example.cz", "eva@example.cz", cz("Zkus Lumidex, katalog\x1B[2J mých desek."));
    const ReturnCodeAnswer sent = sendWithReturnCode(c, request);
    EXPECT_EQ(sent.code, 1);
    // The listing drops only the escape character, so "[2J" stays behind as plain text, and "mých"
    // is shown as "mych".
    const std::string outbox = command({"outbox", "list"});
    // No escape sequence reaches the operator's terminal.
    EXPECT_NE(outbox.find("queued\t" + std::to_string(id) +
                          "\tjan@example.cz\teva@example.cz\tZkus Lumidex, katalog[2J mych desek.\n"),
              std::string::npos)
        << outbox;
    // Starts at 1 because one recommendation has been sent above. With a limit of N this makes 1 +
    // (N - 1) = N accepted, and the next one has to be refused.
    for (int i = 1; i < ServerSettings{}.recommendationsPerInstallation; ++i)
        EXPECT_EQ(sendWithReturnCode(c, request).code, 1);
    const ReturnCodeAnswer refused = sendWithReturnCode(c, request);
    EXPECT_EQ(refused.code, 0);
    // The refused one was not stored either.
    EXPECT_EQ(store->outbox(false).size(), static_cast<size_t>(ServerSettings{}.recommendationsPerInstallation));

    const ReturnCodeAnswer badAddress =
        sendWithReturnCode(c, recommendation::request(id, "jan", "eva@example.cz", cz("Dost dlouhý text doporučení.")));
    EXPECT_EQ(badAddress.code, 0);
    // The installation's quota is used up by now, yet the answer has to speak of the at sign
    // ("zavináč"), so the test counts on the address being checked before the limit.
    EXPECT_NE(cp1250::toUtf8(badAddress.text).find("zavináč"), std::string::npos);
}

TEST_P(EndToEnd, TheProxyTestAddressAnswers) { EXPECT_TRUE(proxyTest(client, address(), {})); }

INSTANTIATE_TEST_SUITE_P(Storages, EndToEnd, kStorages, storageName);

}  // namespace
