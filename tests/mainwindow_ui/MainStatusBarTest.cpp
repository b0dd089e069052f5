/*
 * Checks the texts and panel widths of the status bar, whose labels and frames are found by object
 * name. Expected widths are the measured text plus fixed margins, so they hold for whatever font
 * is in use. A hidden panel is narrowed to kHiddenPanelWidth, while the hidden bar as a whole gets
 * the height 0.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "core/Cp1250.h"
#include "mainwindow/ui/MainStatusBar.h"

namespace {

struct StatusBarFixture : ::testing::Test {
    MainStatusBar bar;

    QLabel* label(const char* name) { return bar.findChild<QLabel*>(name); }
    QFrame* panel(const char* name) { return bar.findChild<QFrame*>(name); }
    static int textWidth(QLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()); }
};

QPixmap square() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return pixmap;
}

}  // namespace

TEST_F(StatusBarFixture, StatusTextAndHeight) {
    bar.setStatusText(cz("Připraven"));
    EXPECT_EQ(label("labelStatusText")->text(), QString::fromUtf8("Připraven"));
    EXPECT_EQ(bar.height(), 27);
    bar.setBarVisible(false);
    EXPECT_EQ(bar.height(), 0);
    bar.setBarVisible(true);
    EXPECT_EQ(bar.height(), 27);
}

TEST_F(StatusBarFixture, VersionPanel) {
    bar.setVersionPanel(true, VersionInfo{"Lumidex", 1, 9, ""});
    QLabel* text = label("labelStatusVerze");
    // The minor number is padded to two digits, so 1 and 9 give "1.09" and not "1.9".
    EXPECT_EQ(text->text(), "Verze 1.09");
    // A margin of 6 on both sides and 2 spare pixels: a text 60 wide makes a panel of 74.
    EXPECT_EQ(panel("pStatusVerze")->width(), 2 * 6 + textWidth(text) + 2);
    bar.setVersionPanel(false, VersionInfo{"Lumidex", 1, 9, ""});
    EXPECT_EQ(panel("pStatusVerze")->width(), MainStatusBar::kHiddenPanelWidth);
}

TEST_F(StatusBarFixture, ActionIndicatorWithAndWithoutPicture) {
    bar.setActionImages({square()});
    QLabel* text = label("labelStatusAkce");
    bar.setActionIndicator(cz("Ukládám…"), true, 0);
    // A picture moves the text from 6 to 26. With a text 60 wide the panel is then 26 + 60 + 15 =
    // 101.
    EXPECT_EQ(text->x(), 26);
    EXPECT_EQ(panel("pStatusAkce")->width(), 26 + textWidth(text) + 15);
    bar.setActionIndicator(cz("Ukládám…"), true, -1);
    EXPECT_EQ(text->x(), 6);
    EXPECT_EQ(panel("pStatusAkce")->width(), 2 * 6 + textWidth(text) + 2);
    // An index past the one loaded picture gives the same layout as -1, with no gap left for a
    // picture.
    bar.setActionIndicator(cz("Ukládám…"), true, 5);  // no such picture
    EXPECT_EQ(panel("pStatusAkce")->width(), 2 * 6 + textWidth(text) + 2);
    bar.setActionIndicator("", false, -1);
    EXPECT_EQ(panel("pStatusAkce")->width(), MainStatusBar::kHiddenPanelWidth);
}

TEST_F(StatusBarFixture, OnlineIndicatorAndUpdateMarker) {
    QLabel* text = label("labelStatusOnline");
    QLabel* marker = label("labelStatusOnlineUpdate");
    EXPECT_TRUE(marker->isHidden());
    EXPECT_EQ(marker->text(), "*");
    EXPECT_EQ(marker->toolTip(), QString::fromUtf8("Stahuji data pro automatickou aktualizaci"));

    bar.setOnlineIndicator(false, true);
    EXPECT_EQ(text->text(), QString::fromUtf8("Nepřipojeno"));
    EXPECT_FALSE(bar.connected());
    bar.setOnlineIndicator(true, true);
    EXPECT_EQ(text->text(), QString::fromUtf8("Připojeno"));
    EXPECT_TRUE(bar.connected());
    QFrame* online = panel("pStatusOnline");
    EXPECT_EQ(online->width(), 22 + textWidth(text) + 20);

    bar.setUpdateMarkerVisible(true);
    EXPECT_FALSE(marker->isHidden());
    // The marker ends 6 pixels before the panel's right edge, within the 20 kept free after the
    // text: with a text 60 wide the panel is 102 and the marker ends at 96.
    EXPECT_EQ(marker->x() + marker->width(), online->width() - 6);

    bar.setOnlineIndicator(true, false);
    EXPECT_EQ(online->width(), MainStatusBar::kHiddenPanelWidth);
    EXPECT_TRUE(bar.connected()) << "hiding keeps the state";
}
