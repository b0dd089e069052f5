#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>

#include "ListUiFixture.h"
#include "mainwindow/ui/SearchPanel.h"

namespace {

struct SearchUi : ListUi {
    void SetUp() override {
        addRandom(2000, 11);
        doc.list.record(add(1, "Modry Kocour")).Interpret = "Jan Novak";
        doc.list.record(add(2, "Kocourkov")).NaSeznamuPrani = true;
        doc.list.record(add(3, "kocour v botach")).Smazano = true;
        open();
        search = std::make_unique<SearchPanel>(list(), platform, worker);
    }
    void TearDown() override { search.reset(); }

    // The program's answer: the search tab shows its results.
    bool waitForResults() {
        return QTest::qWaitFor(
            [this] {
                return doc.list.searchDone && worker.requestState() == THledani::Idle &&
                       panel->tabs().current() == TNMediaList::TabHledani && !panel->tabs().view().needsRebuild;
            },
            60000);
    }

    std::unique_ptr<SearchPanel> search;
};

TEST_F(SearchUi, ButtonFollowsTheLengthOfTheText) {
    EXPECT_FALSE(search->findButton().isEnabled());
    EXPECT_EQ(search->findButton().toolTip(), "Nejprve zadejte minimálně dvoupísmenný hledaný výraz.");
    QTest::keyClicks(&search->textEdit(), "k");
    EXPECT_FALSE(search->findButton().isEnabled());
    QTest::keyClicks(&search->textEdit(), "o");
    EXPECT_TRUE(search->findButton().isEnabled());
    EXPECT_EQ(search->findButton().toolTip(), "Klikněte pro vyhledání výrazu.");
    EXPECT_EQ(search->textEdit().maxLength(), 512);
    EXPECT_EQ(search->fieldBox().count(), 8);
    EXPECT_EQ(search->fieldBox().itemText(3), "Interpret / Režie / Autor");
}

TEST_F(SearchUi, OneCharacterIsRefused) {
    QTest::keyClicks(&search->textEdit(), "k");
    QTest::keyClick(&search->textEdit(), Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].text, "Pro hledání zadejte nejméně dva znaky!");
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
    EXPECT_EQ(panel->tabBar().currentIndex(), 0);
    EXPECT_EQ(worker.requestState(), THledani::Idle);
}

TEST_F(SearchUi, TextNoRecordCanHoldIsNotTyped) {
    const auto type = [this](const char* utf8) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(&search->textEdit(), &key);
    };
    for (const char* typed : {"k", "ů", "日", "ň"}) type(typed);
    EXPECT_EQ(search->textEdit().text(), "kůň");
}

TEST_F(SearchUi, FoundRecordsAppearInTheSearchTab) {
    search->fieldBox().setCurrentIndex(1);
    QTest::keyClicks(&search->textEdit(), "KOCOUR");
    QTest::mouseClick(&search->findButton(), Qt::LeftButton);
    EXPECT_EQ(panel->tabBar().currentIndex(), 3);
    ASSERT_TRUE(waitForResults());
    EXPECT_EQ(panel->tabBar().currentIndex(), 3);
    EXPECT_TRUE(panel->searchProgress().isHidden());
    EXPECT_EQ(panel->title(), "[Hledání] Moje multimediální databáze");

    // Random names hold no such word, so the search tab holds the two records named so
    // (the deleted one is found but not listed).
    QStringList names;
    for (int row = 0; row < rows(); ++row) names << cell(row, section("slNazev")).section('\n', 0, 0);
    names.sort();
    EXPECT_EQ(names, QStringList({"Kocourkov", "Modry Kocour"}));
    EXPECT_TRUE(doc.list.found(doc.list.count() - 1));
    EXPECT_EQ(currentRow(), 0);

    // Another field, another result; the previous results stay until the new ones come.
    search->fieldBox().setCurrentIndex(3);
    search->textEdit().setText("novak");
    search->find();
    EXPECT_EQ(rows(), 2);
    ASSERT_TRUE(waitForResults());
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, section("slInterpret")), "Jan Novak");
}

}  // namespace
