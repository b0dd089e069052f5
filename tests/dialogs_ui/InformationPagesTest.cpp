/*
 * Opens the three information pages of the dialog window by name and checks what they show, from
 * banner and buttons down to links and a check box. Each test first hands whenDialogShows a
 * callback holding the checks and then calls open, so the callback must be registered before its
 * page is opened. A flag, a counter or a record kept by the platform object is read after open
 * returns, to prove that the callback ran. One parameterized suite covers what the pages share,
 * and single tests cover the title setting, the links and the check box.
 */
#include <QCheckBox>
#include <QLabel>
#include <QtTest/QTest>

#include "dialogs_ui/DialogFixture.h"
#include "support/CaseName.h"
#include "widgets/HoverLabel.h"

namespace {

struct InformationCase {
    std::string name;  // the page
    std::string title, subtitle, caption, closeHint;
};

// The fixture already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time and make it ambiguous.
class InformationPage : public DialogFixture, public ::testing::WithParamInterface<InformationCase> {};

TEST_P(InformationPage, ShowsItsBannerCaptionAndOnlyTheCloseButton) {
    const InformationCase& c = GetParam();
    // Expectations inside a callback that is not called would pass unnoticed, so the flag is
    // checked after open.
    bool shown = false;
    whenDialogShows([&](TfrmUnidlg& d) {
        shown = true;
        EXPECT_EQ(d.pageName().view(), c.name);
        EXPECT_EQ(d.level(), 0);
        EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
        EXPECT_TRUE(d.banner()->isVisible());
        EXPECT_EQ(d.banner()->height(), 56);
        for (const char* label : {"labelNadpis", "labelNadpisStin"}) EXPECT_EQ(text(d, label).toStdString(), c.title);
        for (const char* label : {"labelSubNadpis", "labelSubNadpisStin"})
            EXPECT_EQ(text(d, label).toStdString(), c.subtitle);

        EXPECT_FALSE(d.btnUlozit()->isVisible());
        EXPECT_TRUE(d.btnZavrit()->isVisible());
        EXPECT_EQ(d.btnZavrit()->text().toStdString(), "Zavřít");
        EXPECT_EQ(d.btnZavrit()->toolTip().toStdString(), c.closeHint);
        EXPECT_EQ(d.btnZavrit()->width(), 93);
        const QWidget* bar = d.btnZavrit()->parentWidget();
        EXPECT_EQ(bar->height(), 36);
        // QRect::right() is left + width - 1, hence the + 1. In a bar 400 wide the button covers
        // 302 to 394, and 394 + 1 equals 400 - 5.
        EXPECT_EQ(d.btnZavrit()->geometry().right() + 1, bar->width() - 5);
        EXPECT_FALSE(d.menu()->isVisible());
        // Banner and button bar add their fixed heights to the page: a page 300 high gives a
        // dialog of 392.
        EXPECT_EQ(d.height(), d.page()->height() + 56 + 36);
        EXPECT_EQ(d.width(), d.page()->width());
    });
    EXPECT_FALSE(open(c.name.c_str()));
    EXPECT_TRUE(shown);
    EXPECT_EQ(host.openCount(), 0);
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, InformationPage,
    ::testing::Values(InformationCase{"OProgramu", "Lumidex", "Copyright © 2009 Halvorn Group", "O programu Lumidex",
                                      "Zavře okno O programu Lumidex"},
                      InformationCase{"KontaktNaVyrobce", "Kontakt na výrobce", "Kontaktujte nás, rádi Vám pomůžeme",
                                      "Kontakt na výrobce", "Zavře okno Kontakt na výrobce bez uložení změn"},
                      InformationCase{"ViteZe", "Víte, že...", "...Orvanta Lumidex můžete legálně šířit?",
                                      "Víte, že...", "Zavře okno Víte, že... bez uložení změn"}),
    CaseName());

TEST_F(DialogFixture, AboutPageShowsTheProductTitleAndVersionOfTheMainWindow) {
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(text(d, "label1Nazev"), "Lumidex");
        EXPECT_EQ(text(d, "label1NazevStin"), "Lumidex");
        // The comparison is exact, so the two spaces on either side belong to the expected text.
        EXPECT_EQ(text(d, "label1Verze"), "  verze 1.09  ");
        EXPECT_FALSE(text(d, "label1Popis").isEmpty());
    });
    open("OProgramu");
}

TEST_F(DialogFixture, WithoutTheExtendedTitleSettingTheBannerIsHiddenAndTheDialogLower) {
    objects->setup.setInt("ZobrazovatRozsirenyTitulek", 0, setupType::Flag);
    int opened = 0;
    for (const char* page : {"OProgramu", "KontaktNaVyrobce", "ViteZe"}) {
        // Registered anew for each page. With the banner hidden its 56 pixels must go too, so a
        // page 300 high gives 336 and not 392; an empty strip left in its place would fail here.
        whenDialogShows([&](TfrmUnidlg& d) {
            ++opened;
            EXPECT_FALSE(d.banner()->isVisible()) << page;
            EXPECT_EQ(d.height(), d.page()->height() + 36) << page;
        });
        open(page);
    }
    EXPECT_EQ(opened, 3);
}

TEST_F(DialogFixture, LinksOpenTheHomepageWithTheReferralCode) {
    const struct {
        const char* page;
        const char* link;
    } cases[] = {{"OProgramu", "label1Www"}, {"KontaktNaVyrobce", "label2Www"}};
    for (const auto& c : cases) {
        whenDialogShows([&](TfrmUnidlg& d) {
            auto* link = d.findChild<HoverLabel*>(c.link);
            // A failed ASSERT leaves only the callback; the test goes on, and the list of opened
            // addresses then falls short as well.
            ASSERT_NE(link, nullptr) << c.page;
            EXPECT_EQ(link->text(), "www.lumidex.example.org/produkty/software/lumidex");
            QTest::mouseClick(link, Qt::LeftButton);
        });
        open(c.page);
    }
    const std::string expected = "http://www.lumidex.example.org/produkty/software/lumidex?rf=r42";
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{expected, expected}));
}

TEST_F(DialogFixture, PassItOnCheckBoxShowsAndWritesTheSettingAtOnce) {
    // Starts as set, so that the box has to read the setting: an unchecked default would fail the
    // first check.
    objects->setup.setInt("NezobrazovatViteZe", 1, setupType::Flag);
    whenDialogShows([&](TfrmUnidlg& d) {
        auto* check = d.findChild<QCheckBox*>("check3Nezobrazovat");
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text().toStdString(), "Tento dialog příště nezobrazovat");
        EXPECT_TRUE(check->isChecked());
        // Checked before the clicks below, since clicking the box can move the focus.
        EXPECT_EQ(d.focusWidget(), d.btnZavrit());

        // Each step reads the setting while the dialog is still open, so a box that wrote only on
        // closing would fail. The value goes 1, 0, 1, 0 and ends opposite to where it began, which
        // lets the check after closing notice a restored value.
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_FALSE(objects->setup.getFlag("NezobrazovatViteZe"));
        QTest::keyClick(check, Qt::Key_Space);
        EXPECT_TRUE(objects->setup.getFlag("NezobrazovatViteZe"));
        QTest::keyClick(check, Qt::Key_Space);
        EXPECT_FALSE(objects->setup.getFlag("NezobrazovatViteZe"));
        d.btnZavritClick();
    });
    EXPECT_FALSE(open("ViteZe"));
    EXPECT_FALSE(objects->setup.getFlag("NezobrazovatViteZe")) << "closing keeps what the box wrote";
}

}  // namespace
