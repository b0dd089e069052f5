/*
 * Drives the information bar over the global message list with a clock that the test sets, so the
 * test and not real time decides which message is newest. A message goes into the list,
 * showInformation picks one by index or by kNewest, and slideStep is called by hand instead of
 * waiting for the timer. Dismissing removes the shown message from the list and moves on to the
 * next one, or empties the bar when none is left.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <vector>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/ui/InfoBar.h"
#include "mainwindow_ui/WidgetEvents.h"

namespace {

LocalTime at(int64_t seconds) {
    LocalTime t;
    t.unixSeconds = seconds;
    return t;
}

struct InfoBarFixture : ::testing::Test {
    // The order of these members matters: the global object is built on the clock and the bar on
    // the global object, and they are destroyed in reverse.
    FixedClock clock{at(1000)};
    TNGlobal global{clock};
    InfoBar bar{global};
    int sounds = 0;

    InfoBarFixture() {
        bar.setSoundHook([this] { ++sounds; });
    }

    QLabel* label() { return bar.findChild<QLabel*>("labelInfo"); }
    QToolButton* closeButton() { return bar.findChild<QToolButton*>("btnInfoZavrit"); }
    std::string shownTitle() { return label()->text().toStdString(); }

    void add(const char* title, const char* hint, int64_t seconds, uint32_t type, int32_t value = 0) {
        // addInformation is given no time, so the clock has to be set first for the message to
        // carry the wanted second.
        clock.set(at(seconds));
        global.addInformation(cz(title), cz(hint), false, value, type);
    }
    void slideIn() {
        // The limit of ten ticks keeps a slide that never ends from hanging the test. A full slide
        // needs seven.
        for (int tick = 0; tick < 10 && bar.isSliding(); ++tick) bar.slideStep();
    }
};

}  // namespace

TEST_F(InfoBarFixture, NewerMessageFirstThenTheOlderThenNothing) {
    ASSERT_NE(label(), nullptr);
    ASSERT_NE(closeButton(), nullptr);
    EXPECT_EQ(bar.height(), 0);
    EXPECT_EQ(closeButton()->text(), "X");

    add("Starší zpráva", "starší tip", 1000, TNInformace::Birthday, 4);
    add("Novější zpráva", "novější tip", 2000, TNInformace::News);
    bar.showInformation(InfoBar::kNewest);
    EXPECT_EQ(shownTitle(), "Novější zpráva");
    EXPECT_EQ(label()->toolTip().toStdString(), "novější tip");
    EXPECT_EQ(sounds, 1);
    slideIn();
    EXPECT_EQ(bar.height(), 29);

    leftClick(closeButton());
    EXPECT_EQ(shownTitle(), "Starší zpráva");
    EXPECT_EQ(label()->toolTip().toStdString(), "starší tip");
    EXPECT_EQ(global.Informace.count(), 1);
    EXPECT_EQ(bar.height(), 0) << "the next message slides in again";
    EXPECT_EQ(sounds, 2);
    slideIn();
    EXPECT_EQ(bar.height(), 29);

    bar.dismissInformation();
    EXPECT_EQ(global.Informace.count(), 0);
    EXPECT_EQ(bar.height(), 0);
    EXPECT_TRUE(label()->text().isEmpty());
    EXPECT_TRUE(label()->toolTip().isEmpty());
    EXPECT_EQ(bar.shownIndex(), -1);
    EXPECT_FALSE(bar.isSliding());
}

TEST_F(InfoBarFixture, SlideInTakesSixTicksToFullHeight) {
    add("Zpráva", "", 1000, TNInformace::News);
    bar.showInformation(0);
    std::vector<int> heights;
    while (bar.isSliding()) {
        bar.slideStep();
        heights.push_back(bar.height());
    }
    // Each tick adds 5 until 25; the sixth is cut to 29, since a full step would give 30.
    EXPECT_EQ(heights, (std::vector<int>{5, 10, 15, 20, 25, 29, 29})) << "the seventh tick stops the timer";
}

TEST_F(InfoBarFixture, ClickRunsTheMessagesActionThenDismissesIt) {
    add("Narozeniny", "", 1000, TNInformace::Birthday, 12);
    bar.showInformation(InfoBar::kNewest);
    std::vector<std::pair<uint32_t, int32_t>> clicked;
    QObject::connect(&bar, &InfoBar::informationClicked, [&](uint32_t type, int32_t value) {
        clicked.emplace_back(type, value);
        EXPECT_EQ(global.Informace.count(), 1) << "the action runs before the message goes";
    });
    leftClick(label());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], std::make_pair(uint32_t{TNInformace::Birthday}, int32_t{12}));
    EXPECT_EQ(global.Informace.count(), 0);
    EXPECT_EQ(bar.height(), 0);
}

TEST_F(InfoBarFixture, LabelLightsUpUnderThePointer) {
    add("Zpráva", "", 1000, TNInformace::News);
    bar.showInformation(0);
    EXPECT_EQ(label()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(label()->font().underline());
    pointerEnters(label());
    EXPECT_NE(label()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(label()->font().underline());
    pointerLeaves(label());
    EXPECT_EQ(label()->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(label()->font().underline());
}

TEST_F(InfoBarFixture, NothingToShow) {
    bar.showInformation(InfoBar::kNewest);
    bar.showInformation(3);
    // A creation time of 0 counts as none, so kNewest finds no candidate although the list now
    // holds a message. The index 3 above was past the end of an empty list.
    add("Bez času", "", 0, TNInformace::News);
    bar.showInformation(InfoBar::kNewest);  // no message has a creation time
    EXPECT_EQ(bar.shownIndex(), -1);
    EXPECT_FALSE(bar.isSliding());
    EXPECT_EQ(sounds, 0);
}
