#include <gtest/gtest.h>

#include "core/CharacterOrder.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "document/CatalogueDocument.h"
#include "online/OnlineFixture.h"
#include "online/RecordUpload.h"
#include "online/UploadQueue.h"

namespace {

struct Uploads : OnlineFixture {
    Uploads() { list().newCatalogue(); }

    TNMediaList& list() { return document.list; }
    int32_t add(int32_t kind, const char* name) {
        const int32_t index = list().addRecord(kind);
        list().record(index).Nazev = cz(name);
        return index;
    }
    void consent() { setup.setInt(upload_consent::kSetting, 1, setupType::Flag); }

    // One pass as the program makes it: the queue builds the request, the worker sends it,
    // the answer comes back on this thread.
    bool pass() {
        pacing = UploadQueue::kPacingReady + 1;
        const std::optional<PendingUpload> next = queue.next(pacing, 57);
        if (!next) return false;
        const size_t before = window.uploads.size();
        worker->startUpload(*next);
        if (!runUntil([&] { return window.uploads.size() > before; })) return false;
        queue.answered(window.uploads.back().first, window.uploads.back().second, pacing);
        return true;
    }

    CharacterOrder order;
    FixedClock clock{LocalTime{2026, 12, 15, 10, 30, 0, 0, 1'765'794'600}};
    CatalogueDocument document{clock, order};
    UploadQueue queue{document, setup, clock};
    std::atomic<int32_t> pacing{UploadQueue::kPacingReady + 1};
};

TEST_F(Uploads, AMusicRecordIsSentFieldByFieldInTheServersOrder) {
    const int32_t i = add(1, "Dobrý den");
    TNMediaItem& r = list().record(i);
    r.Interpret = "AB";
    r.DatumVydani = {2, 3, 2001};
    r.Popis = "a-b";
    r.Kategorie = {list().kategorie.list.idAt(0), 9999};
    r.audio()->OSA = "x y";
    r.EAN = "123";
    r.Umisteni = "police";
    const std::string category(list().kategorie.list.at(0).name.view());
    EXPECT_EQ(serverRequest::upload(r, list().kategorie.list, list().keywords.list, 57),
              "uloz-mediaitem.php?appid=4&appprefix=lmdx1&idinst=57&verze=109&IDZaznamu=%2D1&Typ=1"
              "&Nazev=Dobr%FD+den&PuvodniNazev=&Interpret=AB&DatumVydaniDen=2&DatumVydaniMesic=3"
              "&DatumVydaniRok=2001&Jazyk=&ZemePuvodu=&Poznamka=&Popis=a%2Db&Homepage=&FanClubHomepage="
              "&Kategorie=" +
                  std::string(urlEncode(category + ";").view()) +
                  "&Keywords=&Vydavatel=&WwwStrankyVydavatele=&OSA=x+y");
}

TEST_F(Uploads, FilmsAndBooksAddTheirOwnFieldsInOrder) {
    const TNMediaItem& film = list().record(add(2, "Film"));
    const std::string f = serverRequest::upload(film, list().kategorie.list, list().keywords.list, 1);
    EXPECT_TRUE(
        f.ends_with("&Distributor=&WwwStrankyDistributora=&Producent=&Namet=&Scenar=&Kamera=&Hudba=&Zvuk="
                    "&OSA=&WwwStrankyIMDB=&Delka=0&Barevny=1"))
        << f;
    const TNMediaItem& book = list().record(add(3, "Kniha"));
    const std::string b = serverRequest::upload(book, list().kategorie.list, list().keywords.list, 1);
    EXPECT_NE(b.find("&Keywords=&TypKnihy=0&WwwStrankyAutora=&NarodnostAutora=&DatumNarozeniAutoraDen="), b.npos);
    EXPECT_TRUE(
        b.ends_with("&FormatKnihy=&PocetStran=0&Desky=0&Vazba=0&Papir=0&PapirovaObalka=0&Zalozka=0"
                    "&ViceSvazkovaKniha=0&PocetSvazku=1&ObsahujeObrazky=0&KnihaJeBarevna=0"))
        << b;
}

TEST_F(Uploads, ALongDescriptionIsCutSoThatTheRequestFits) {
    TNMediaItem& r = list().record(add(2, "Film"));
    r.Popis = TNString(std::string(200'000, '-'));
    r.Poznamka = "kratka";
    const std::string request = serverRequest::upload(r, list().kategorie.list, list().keywords.list, 1);
    EXPECT_LE(request.size(), serverRequest::kMaxUploadRequest);
    EXPECT_NE(request.find("&Poznamka=kratka&Popis=%2D%2D"), request.npos);
    EXPECT_TRUE(request.ends_with("&Barevny=1"));
}

TEST_F(Uploads, OnlyAllowedWaitingRecordsOutsideTheBinAreDue) {
    const int32_t bin = add(1, "v koši"), refused = add(1, "nesouhlas"), never = add(1, "nikdy"),
                  sent = add(1, "odesláno"), due = add(1, "čeká");
    list().record(bin).Smazano = true;
    list().record(refused).PovolitOdeslaniNaInternet = false;
    list().record(never).IDZaznamu = -2;
    list().record(sent).StavOdeslani = 1'700'000'000;
    EXPECT_EQ(nextRecordToUpload(list()), due);
    list().record(due).StavOdeslani = 5;
    EXPECT_EQ(nextRecordToUpload(list()), -1);
}

TEST_F(Uploads, TheExampleRecordsAreNeverSentButTheUsersOwnAre) {
    list().addExampleRecords();
    ASSERT_EQ(list().count(), 3);
    EXPECT_EQ(nextRecordToUpload(list()), -1);
    const int32_t own = add(3, "Vlastní kniha");
    EXPECT_EQ(nextRecordToUpload(list()), own);
}

TEST_F(Uploads, WithoutTheProgramsConsentNothingIsSent) {
    add(1, "čeká");
    EXPECT_TRUE(queue.recordWaiting());
    EXPECT_FALSE(queue.next(pacing, 57));
    EXPECT_EQ(pacing, UploadQueue::kPacingReady + 1);
    consent();
    pacing = UploadQueue::kPacingReady;
    EXPECT_FALSE(queue.next(pacing, 57));  // not yet its time
    pacing = UploadQueue::kPacingReady + 1;
    EXPECT_TRUE(queue.next(pacing, 57));
    EXPECT_EQ(pacing, 0);
    pacing = UploadQueue::kPacingReady + 1;
    EXPECT_FALSE(queue.next(pacing, 57));  // one request out at a time
}

TEST_F(Uploads, TheServersIdAndTheSendingTimeAreStored) {
    bodies["uloz-mediaitem.php"] = "[IDZaznamu:512:]";
    consent();
    startWorker();
    const int32_t first = add(1, "první"), second = add(1, "druhý");
    list().modified = false;
    ASSERT_TRUE(pass());
    EXPECT_EQ(list().record(first).IDZaznamu, 512);
    EXPECT_EQ(list().record(first).StavOdeslani, 1'765'794'600);
    EXPECT_TRUE(list().modified);
    ASSERT_EQ(targetsOf("uloz-mediaitem.php").size(), 1u);
    EXPECT_NE(targetsOf("uloz-mediaitem.php")[0].find("&IDZaznamu=%2D1&Typ=1&Nazev=prvn%ED&"), std::string::npos);
    bodies["uloz-mediaitem.php"] = "[IDZaznamu:0:]";
    ASSERT_TRUE(pass());
    EXPECT_EQ(list().record(second).IDZaznamu, -1);
    EXPECT_EQ(list().record(second).StavOdeslani, 1'765'794'600);
    EXPECT_FALSE(queue.next(pacing, 57));
}

TEST_F(Uploads, AnAnswerWithoutAnIdLeavesTheRecordWaiting) {
    bodies["uloz-mediaitem.php"] = "[Chyba:1:]";
    consent();
    startWorker();
    const int32_t i = add(1, "první");
    list().modified = false;
    ASSERT_TRUE(pass());
    EXPECT_EQ(list().record(i).StavOdeslani, 1);
    EXPECT_FALSE(list().modified);
    EXPECT_EQ(pacing, 1);
}

TEST_F(Uploads, ARecordDeletedWhileItsUploadIsOutDropsTheAnswer) {
    bodies["uloz-mediaitem.php"] = "[IDZaznamu:512:]";
    consent();
    startWorker();
    const int32_t gone = add(1, "smazaný");
    add(1, "zůstává");
    list().modified = false;
    const std::optional<PendingUpload> next = queue.next(pacing, 57);
    ASSERT_TRUE(next);
    worker->startUpload(*next);
    list().setToBeRemoved(gone, true);
    list().removeMarkedRecords();
    // The record that filled the gap has the same index, but not the same ID.
    const TNMediaItem before = list().record(0);
    ASSERT_TRUE(runUntil([&] { return !window.uploads.empty(); }));
    EXPECT_FALSE(queue.answered(window.uploads[0].first, window.uploads[0].second, pacing));
    EXPECT_EQ(list().record(0), before);
    EXPECT_FALSE(list().modified);
}

TEST_F(Uploads, ARecordChangedWhileItsUploadIsOutWaitsToBeSentAgain) {
    bodies["uloz-mediaitem.php"] = "[IDZaznamu:77:]";
    consent();
    startWorker();
    const int32_t i = add(1, "první");
    const std::optional<PendingUpload> next = queue.next(pacing, 57);
    ASSERT_TRUE(next);
    worker->startUpload(*next);
    list().record(i).Zmeneno.minute = 59;
    ASSERT_TRUE(runUntil([&] { return !window.uploads.empty(); }));
    EXPECT_TRUE(queue.answered(window.uploads[0].first, window.uploads[0].second, pacing));
    EXPECT_EQ(list().record(i).IDZaznamu, 77);
    EXPECT_EQ(list().record(i).StavOdeslani, 1);
}

TEST_F(Uploads, AHugeDescriptionDoesNotHoldBackTheNextRecord) {
    // A server that refuses long requests, as web servers do.
    server.setHandler([](const httplib::Request& request, httplib::Response& response) {
        if (request.target.size() > 8 * 1024) {
            response.status = 414;
            return;
        }
        response.set_content("[IDZaznamu:9:]", "text/plain");
    });
    consent();
    startWorker();
    const int32_t big = add(2, "dlouhý"), next = add(2, "další");
    list().record(big).Popis = TNString(std::string(200'000, 'x'));
    ASSERT_TRUE(pass());
    ASSERT_TRUE(pass());
    EXPECT_EQ(list().record(big).IDZaznamu, 9);
    EXPECT_EQ(list().record(next).IDZaznamu, 9);
}

}  // namespace
