/*
 * Takes the online link through log-in, the question about sending records and the upload itself,
 * against a loopback server. Nothing moves by itself: runUntil() ticks the link, runs posted work
 * and turns the Qt event loop until a condition holds. Two settings carry the consent,
 * DotazNaOdesilaniZaznamu for a question already put and PovolitOdesilaniZaznamu for the
 * permission. A test that expects the question has to queue its answer before the turns begin.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "core/Cp1250.h"
#include "dialogs/ui/DialogHost.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ui/MainActions.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/CurlHttpClient.h"
#include "online/ui/OnlineLink.h"
#include "online/ui/OnlinePages.h"
#include "support/LoopbackServer.h"
#include "support/ProgramFixture.h"

namespace {

// The main window's online link against a server on 127.0.0.1 that accepts the log-in.
struct OnlineUploadTest : ProgramFixture, ::testing::Test {
    OnlineUploadTest() {
        // The link is already built when this body runs, but it does nothing before start(), so
        // the address is in place in time.
        objects->setup.setText("AdresaServeru", TNString(server.address()), setupType::Text);
        objects->setup.setInt("Proxy_AutomatickyZjisteno", 1, setupType::Flag);
        objects->document.list.newCatalogue();
        // Only these two scripts get a body; for any other path the handler sets none.
        server.setHandler([](const httplib::Request& request, httplib::Response& response) {
            if (request.path.ends_with("login.php")) response.set_content("[Login:1:][IDInstalace:57:]", "text/plain");
            if (request.path.ends_with("uloz-mediaitem.php")) response.set_content("[IDZaznamu:512:]", "text/plain");
        });
    }

    // Gives the index, by which the tests look the record up afresh. The name is converted to
    // Windows-1250, the form the record keeps.
    int32_t addRecord(const char* name) {
        TNMediaList& list = objects->document.list;
        const int32_t index = list.addRecord(1);
        list.record(index).Nazev = cz(name);
        return index;
    }

    // The window's clock and event loop, until the condition holds; false when the time is up.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            link.tick();
            platform.runPosted();
            QApplication::processEvents();
            // Asked after a turn, so at least one turn is made before the condition can end the
            // loop.
            if (done()) return true;
            // A short rest between turns, which leaves time to the server's thread without keeping
            // the processor busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    size_t uploadsSeen() const {
        size_t n = 0;
        // A match adds true, which counts as 1.
        for (const auto& seen : server.seen()) n += seen.path.ends_with("uloz-mediaitem.php");
        return n;
    }

    LoopbackServer server;
    TfrmMain window{*objects};
    CurlHttpClient http;
    // Declared last and so destroyed first, while the window, the client and the server still
    // exist.
    OnlineLink link{window, *objects, http};
};

TEST_F(OnlineUploadTest, TheFirstUploadAsksOnceAndAYesSendsTheRecords) {
    const int32_t index = addRecord("Album");
    // Queued ahead, because the question comes up inside a turn of runUntil(), where the test has
    // no chance to reply.
    platform.answers.push_back(Platform::kYes);
    link.start();
    // 512 is the id the handler returns, so finding it in the record proves the full way there and
    // back.
    ASSERT_TRUE(runUntil([&] { return objects->document.list.record(index).IDZaznamu == 512; }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Odesílání záznamů");
    EXPECT_EQ(platform.messages[0].buttons, Platform::Buttons::YesNo);
    EXPECT_TRUE(objects->setup.getFlag("PovolitOdesilaniZaznamu"));
    EXPECT_TRUE(window.actions().odesilatZaznamy->isChecked());
    EXPECT_GT(objects->document.list.record(index).StavOdeslani, 1);
    EXPECT_TRUE(objects->document.list.modified);
}

TEST_F(OnlineUploadTest, ANoSendsNothingAndIsNotAskedAgain) {
    addRecord("Soukromé");
    platform.answers.push_back(Platform::kNo);
    link.start();
    // With a "no" there is no upload to wait for; the flag that the question was put marks the
    // moment instead.
    ASSERT_TRUE(runUntil([&] { return objects->setup.getFlag("DotazNaOdesilaniZaznamu"); }));
    // Further ticks after the log-in: no question, no request.
    objects->global.uploadPacing = 15;
    // The condition never holds, so the link is turned for the whole second. The result is false
    // by design and is not looked at.
    runUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(uploadsSeen(), 0u);
    EXPECT_FALSE(objects->setup.getFlag("PovolitOdesilaniZaznamu"));
    EXPECT_FALSE(window.actions().odesilatZaznamy->isChecked());
}

TEST_F(OnlineUploadTest, TheMenuCommandGivesTheConsent) {
    addRecord("Album");
    // Marks the question as already put, so that the permission can come only from the menu
    // command. No answer is queued, and the empty message list at the end confirms that none was
    // needed.
    objects->setup.setInt("DotazNaOdesilaniZaznamu", 1, setupType::Flag);
    window.actions().odesilatZaznamy->trigger();
    EXPECT_TRUE(objects->setup.getFlag("PovolitOdesilaniZaznamu"));
    EXPECT_TRUE(window.actions().odesilatZaznamy->isChecked());
    link.start();
    ASSERT_TRUE(runUntil([&] { return uploadsSeen() == 1; }));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OnlineUploadTest, TheMenuCommandOpensTheRecommendation) {
    DialogHost host(window, *objects);
    AutoFillService autoFill(http);
    registerOnlinePages(host.pages(), http, autoFill);
    window.setPageOpener(&host);
    bool shown = false;
    // Set before the trigger, which returns only once the modal dialog has closed; the timer fires
    // in that dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmUnidlg*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda. The test goes on, and shown stays false.
        ASSERT_NE(dialog, nullptr);
        shown = dialog->findChild<QWidget*>("memo13Text") != nullptr;
        // Closes the dialog, without which the trigger below would not return.
        dialog->done(0);
    });
    window.actions().doporucitProgram->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
