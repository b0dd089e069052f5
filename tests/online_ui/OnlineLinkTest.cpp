/*
 * Checks what the online link shows in the main window without any server behind it: news in the
 * information bar, the connection and the log-in in the status bar, and the marker of a running
 * update download. The tests call the link directly and then read the window's widgets or the
 * count of queued notices.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "core/Cp1250.h"
#include "mainwindow/ui/InfoBar.h"
#include "mainwindow/ui/MainStatusBar.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/CurlHttpClient.h"
#include "online/ui/OnlineLink.h"
#include "support/ProgramFixture.h"

namespace {

// The link holds on to the window and the client, so it is declared after them and destroyed
// before them.
struct OnlineLinkTest : ProgramFixture, ::testing::Test {
    TfrmMain window{*objects};
    CurlHttpClient http;
    OnlineLink link{window, *objects, http};
};

TEST_F(OnlineLinkTest, NewsShowsInTheInformationBarAsPlainText) {
    link.showNews("<b>Nadpis</b>", "<i>Text</i>");
    const auto* label = window.infoBar().findChild<QLabel*>("labelInfo");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<b>Nadpis</b>");
    // Qt reads a tool tip that looks like markup as rich text, so the news text has to arrive
    // there escaped to be shown as written.
    EXPECT_TRUE(label->toolTip().contains("&lt;i&gt;Text&lt;/i&gt;"));
    // The same news once more adds nothing.
    link.showNews("Jiný", "");
    EXPECT_EQ(objects->global.Informace.count(), 1);
}

TEST_F(OnlineLinkTest, TheNewVersionNoticeIsQueuedOncePerRun) {
    link.showNewVersionNotice();
    link.showNewVersionNotice();
    EXPECT_EQ(objects->global.Informace.count(), 1);
}

TEST_F(OnlineLinkTest, TheStatusBarFollowsTheConnection) {
    link.setConnected(true);
    EXPECT_TRUE(window.statusPanels().connected());
    link.setConnected(false);
    EXPECT_FALSE(window.statusPanels().connected());
    link.showLoginProgress(true);
    const auto* action = window.statusPanels().findChild<QLabel*>("labelStatusAkce");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "Přihlašuji se k serveru...");
}

}  // namespace

namespace {

TEST_F(OnlineLinkTest, AtMostOneUpdateDownloadRunsPerRun) {
    // A loopback port where no server is expected, so the download fails quickly and without
    // leaving the machine.
    objects->setup.setText("AdresaServeru", TNString("http://127.0.0.1:9"), setupType::Text);
    const auto* marker = window.statusPanels().findChild<QLabel*>("labelStatusOnlineUpdate");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(link.startUpdate(110));
    EXPECT_FALSE(marker->isHidden());
    // Refused although the version is the same: the first call has used up the one download.
    EXPECT_FALSE(link.startUpdate(110));
    link.stop();  // waits for the download, which found no server
    // What the download posted runs only here, on the test's own thread; the marker is checked
    // after it.
    platform.runPosted();
    EXPECT_TRUE(marker->isHidden());
    // A failed download stays silent: it queues no notice and shows no message.
    EXPECT_EQ(objects->global.Informace.count(), 0);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
