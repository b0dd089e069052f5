/*
 * Checks the state shared across the main window: the queue of notices, the sliding notice bar,
 * the section tabs with their status texts, the version texts and the pacing of uploads. Time
 * comes from a clock that the test sets, so notices get known creation times. The bar and the
 * pacing advance by one step per call, which lets a test play the timer by calling them in a loop.
 * Notices are shown by asking for the newest, and it has to be removed before the next one can
 * come up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Cp1250.h"
#include "mainwindow/TNGlobal.h"

namespace {

// Sets just the seconds, the part that notices take as their time of creation.
LocalTime at(int64_t seconds) {
    LocalTime t;
    t.unixSeconds = seconds;
    return t;
}

}  // namespace

TEST(TNInformace, UniqueMessagesAreQueuedOncePerType) {
    struct Step {
        uint32_t type;
        bool unique;
        int32_t index;  // expected result
    };
    // A unique message whose type is already queued adds nothing and returns the index of the
    // first one of that type. So the unique Birthday after two ordinary ones gives 1, not 2 or 3.
    // Messages that are not unique are appended each time, even if the type is present, as the
    // last News at index 4 shows.
    const Step steps[] = {
        {TNInformace::News, true, 0},      {TNInformace::News, true, 0},     {TNInformace::Birthday, false, 1},
        {TNInformace::Birthday, false, 2}, {TNInformace::Birthday, true, 1}, {TNInformace::NewVersion, true, 3},
        {TNInformace::News, false, 4},
    };
    TNInformaceList list;
    for (const Step& s : steps) {
        EXPECT_EQ(list.add(s.type, 7, "titulek", "tip", s.unique, 100), s.index) << "type " << s.type;
    }
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list[2].value, 7);
}

TEST(TNInformace, NewestIsTheLatestCreatedFirstOfATie) {
    struct Case {
        std::vector<int64_t> created;
        int32_t newest;
    };
    // A creation time of 0 does not count, so {0, 0} gives -1 just like an empty list. Of equal
    // times the first wins: {300, 200, 300} gives 0.
    const Case cases[] = {
        {{}, -1},        {{0, 0}, -1},    {{100}, 0}, {{100, 200, 150}, 1}, {{300, 200, 300}, 0},
        {{0, 50, 0}, 1}, {{200, 200}, 0},
    };
    for (const Case& c : cases) {
        TNInformaceList list;
        for (int64_t t : c.created) list.add(TNInformace::Birthday, 0, "", "", false, t);
        EXPECT_EQ(list.newest(), c.newest) << ::testing::PrintToString(c.created);
    }
}

TEST(TNInformace, RemovingMovesLaterMessagesUp) {
    TNInformaceList list;
    for (const char* title : {"a", "b", "c"}) list.add(TNInformace::Birthday, 0, title, "", false, 1);
    // Indexes outside the list, above or below, are ignored.
    list.remove(5);
    list.remove(-1);
    EXPECT_EQ(list.count(), 3);
    // Removing the first message shifts the others, so indexes kept from before a removal no
    // longer name the same message.
    list.remove(0);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].title, TNString("b"));
    EXPECT_EQ(list[1].title, TNString("c"));
}

TEST(TNGlobal, TwoMessagesAreShownNewestFirstUntilNoneIsLeft) {
    FixedClock clock(at(1000));
    TNGlobal global(clock);
    global.addInformation("starší", "", false, 3, TNInformace::Birthday);
    clock.set(at(2000));
    global.addInformation("novější", "", true, 0, TNInformace::News);

    std::vector<std::string> shown;
    for (int32_t i = global.Informace.newest(); i >= 0; i = global.Informace.newest()) {
        shown.emplace_back(global.Informace[i].title.view());
        // The loop ends only because each message shown is removed; newest() would otherwise
        // return the same index again.
        global.Informace.remove(i);  // dismissed
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"novější", "starší"}));
    EXPECT_EQ(global.Informace.count(), 0);
}

// The flag newVersionNoticeShown remembers the notice, and a second attempt returns -1 and queues
// nothing.
TEST(TNGlobal, NewVersionNoticeIsQueuedOncePerRun) {
    FixedClock clock(at(5000));
    TNGlobal global(clock);
    EXPECT_FALSE(global.newVersionNoticeShown);
    const int32_t index = global.addNewVersionNotice();
    ASSERT_EQ(index, 0);
    EXPECT_TRUE(global.newVersionNoticeShown);
    EXPECT_EQ(cp1250::toUtf8(global.Informace[index].title),
              "Na internetu je pro Vás zdarma k dispozici aktualizace aplikace. Stahujte ZDE.");
    EXPECT_EQ(cp1250::toUtf8(global.Informace[index].hint), "Kliknutím otevřete domovskou www stránku programu");
    EXPECT_EQ(global.Informace[index].created, 5000);
    EXPECT_EQ(global.addNewVersionNotice(), -1);
    EXPECT_EQ(global.Informace.count(), 1);
}

// Without a started animation there is no next height. Once started, each tick adds 5 to the
// height passed in and the last step is cut to the full 29, where 25 + 5 would give 30. The step
// counter is then back at 0, which is the idle state.
TEST(TNGlobal, SlideInReachesFullHeightInSixTicks) {
    const FixedClock clock(at(0));
    TNGlobal global(clock);
    EXPECT_EQ(global.slideInfoBar(0), std::nullopt) << "idle";
    global.startInfoAnimation();
    std::vector<int32_t> heights;
    int32_t height = 0;
    while (const auto next = global.slideInfoBar(height)) heights.push_back(height = *next);
    EXPECT_EQ(heights, (std::vector<int32_t>{5, 10, 15, 20, 25, 29}));
    EXPECT_EQ(global.infoAnimationStep, 0);
}

TEST(TNGlobal, StatusTextOfTheSelectedSectionIsShownNow) {
    const FixedClock clock(at(0));
    TNGlobal global(clock);
    ASSERT_EQ(global.Zalozky.add(cz("Orvanta Lumidex"), "Lumidex", "fastLumidex"), 0);
    EXPECT_EQ(global.Zalozky[0].ID, 1);
    EXPECT_EQ(global.Zalozky.nextId, 2);
    global.Zalozky.select(0);
    EXPECT_EQ(global.Zalozky[0].highlight, TNZalozka::Selected);

    struct Case {
        int32_t section;
        bool showNow;
    };
    // There are 16 status texts, for sections 0 to 15. A text for a section that is not selected
    // is stored but not shown now, while 16 and -1 are ignored and read back as empty.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{15, false}, Case{16, false}, Case{-1, false}}) {
        EXPECT_EQ(global.setStatusText(cz("Připraven"), c.section), c.showNow) << c.section;
        EXPECT_EQ(global.statusText(c.section), c.section >= 0 && c.section < 16 ? cz("Připraven") : TNString())
            << c.section;
    }

    // The index is kept although no such section exists, and the section selected before loses its
    // highlight.
    global.Zalozky.select(3);  // a stored index naming no section
    EXPECT_EQ(global.Zalozky.selected, 3);
    EXPECT_EQ(global.Zalozky[0].highlight, TNZalozka::Normal);
}

// The minor number is padded to two digits in the title, so 1 and 9 give "1.09", and number()
// joins them as 1 * 100 + 9 = 109. The folder name uses the major number alone and so stays the
// same across minor versions.
TEST(TNGlobal, VersionTexts) {
    const FixedClock clock(at(0));
    TNGlobal global(clock);
    global.setVersion("Lumidex", 1, 9, "");
    EXPECT_EQ(global.titleCaption(), TNString("Lumidex 1.09"));
    EXPECT_EQ(global.productFolderName(), TNString("Lumidex 1"));
    global.setVersion("Lumidex", 1, 9, "beta");
    EXPECT_EQ(global.titleCaption(), TNString("Lumidex 1.09 beta"));
    EXPECT_EQ(global.version().number(), 109);
}

TEST(TNGlobal, UploadPacingCountsUpToReadyAndStays) {
    const FixedClock clock(at(0));
    TNGlobal global(clock);
    EXPECT_EQ(global.uploadPacing, 15);
    global.tickUploadPacing();
    EXPECT_EQ(global.uploadPacing, 15) << "ready stays ready";
    global.uploadPacing = 1;  // an upload just ran
    // Fourteen ticks lead from 1 to 15, and the other six must leave the value there.
    for (int i = 0; i < 20; ++i) global.tickUploadPacing();
    EXPECT_EQ(global.uploadPacing, 15);
    global.uploadPacing = 0;
    global.tickUploadPacing();
    EXPECT_EQ(global.uploadPacing, 0) << "0 is not counted";
}
