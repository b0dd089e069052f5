/*
 * Checks that the handbook on disk and the program's ways into it agree. One half reads the HTML
 * pages as text and resolves sections, links and pictures against real files and anchors; textOf
 * feeds anchorsOf, which feeds problemOf, so these checks share one idea of a valid section. The
 * other half drives the wired program through keys and menu actions, then reads from the help
 * window's browser which section it shows. Those tests need the handbook linked into the program
 * folder, which the fixture does before it makes the window.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "app/ProgramWiring.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "help/HandbookSections.h"
#include "help/ui/HelpWindow.h"
#include "online/CurlHttpClient.h"
#include "online/ui/AutoFillService.h"
#include "support/KeepPicture.h"
#include "support/NextDialog.h"
#include "support/WindowFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHandbook = LUMIDEX_HANDBOOK;

QString textOf(const fs::path& file) {
    QFile in(QString::fromStdString(file.string()));
    // An unreadable file gives an empty text, so its page counts as having no anchors and a
    // section that names one is reported.
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// The anchors a page of the handbook names its headings with.
std::set<QString> anchorsOf(const fs::path& page) {
    std::set<QString> anchors;
    // Only a name that comes first in the tag and stands in double quotes is found. A heading
    // marked with an id, or with another attribute before name, would be reported as missing.
    static const QRegularExpression name(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
    for (const auto& m : name.globalMatch(textOf(page))) anchors.insert(m.captured(1));
    return anchors;
}

// Why a section does not lead to a heading of the handbook; empty when it does.
std::string problemOf(std::string_view section) {
    // "vypujcky.html#pujcka" has its hash at 13, so the page is the first 13 characters and the
    // anchor the 6 after the hash. Without a hash, find gives npos and substr takes the whole
    // section as the page.
    const auto hash = section.find('#');
    const fs::path page = kHandbook / section.substr(0, hash);
    if (!fs::is_regular_file(page)) return std::string(section) + ": no such page";
    // The anchor's length is passed along because a string_view need not end in a zero byte.
    if (hash != std::string_view::npos &&
        !anchorsOf(page).contains(
            QString::fromUtf8(section.substr(hash + 1).data(), static_cast<qsizetype>(section.size() - hash - 1))))
        return std::string(section) + ": no such anchor";
    return {};
}

// The whole program, wired as it starts, with the handbook beside it.
struct HandbookFixture : WindowFixture, ::testing::Test {
    // The link is made before the window, so the handbook is in place when the program is wired.
    // Being a link, it can be removed by a test without touching the handbook itself.
    HandbookFixture() {
        fs::create_directory_symlink(kHandbook, programFolder() / "prirucka");
        makeWindow([this](DialogHost& dialogs) { wireProgram(*window, dialogs, *objects, http, autoFill); });
    }

    // Only direct children are searched, so a help window that belongs to a dialog is not taken
    // for the main window's. Gives null when the owner has none.
    HelpWindow* helpOver(QWidget& owner) const {
        return owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Gives the same form as the handbook's sections, such as "seznam.html#okno", or just
    // "index.html" when the address has no fragment.
    static QString shownSection(const HelpWindow& help) {
        const QUrl source = help.browser()->source();
        return source.fileName() + (source.hasFragment() ? "#" + source.fragment() : QString());
    }

    // Must stay above autoFill, which takes it at construction; members are built in this order
    // and destroyed in reverse.
    CurlHttpClient http;
    AutoFillService autoFill{http};
};

TEST_F(HandbookFixture, EveryPageAndTheMainWindowLeadToAHeadingOfTheHandbook) {
    const std::vector<std::string> pages = host->pages().names();
    // A floor on the count, because an empty list would pass the loop below without checking
    // anything.
    ASSERT_GE(pages.size(), 28u);
    for (const std::string& page : pages) {
        const auto section = handbook::sectionOfPage(page);
        ASSERT_TRUE(section) << page << " has no section";
        EXPECT_EQ(problemOf(*section), "") << page;
    }
    for (const std::string_view section : {handbook::kContents, handbook::kMainWindow, handbook::kQuestions})
        EXPECT_EQ(problemOf(section), "");
}

TEST(Handbook, EveryLinkAndPictureResolves) {
    static const QRegularExpression reference(QStringLiteral("(href|src)=\"([^\"]+)\""));
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(kHandbook)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        for (const auto& m : reference.globalMatch(textOf(entry.path()))) {
            const QString target = m.captured(2);
            // Links that leave the handbook are skipped, so the test needs no network.
            if (target.startsWith("http://") || target.startsWith("https://") || target.startsWith("mailto:")) continue;
            SCOPED_TRACE(entry.path().filename().string() + " → " + target.toStdString());
            // A bare "#name" is looked up in the page that holds it, with mid(1) dropping the
            // hash. Pictures and targets that are not pages only have to exist as files, and a
            // link to another page goes through problemOf, which checks its anchor too.
            if (target.startsWith('#')) {
                EXPECT_TRUE(anchorsOf(entry.path()).contains(target.mid(1)));
            } else if (m.captured(1) == "src" || !target.contains(".html")) {
                EXPECT_TRUE(fs::is_regular_file(kHandbook / target.toStdString()));
            } else {
                EXPECT_EQ(problemOf(target.toStdString()), "");
            }
        }
    }
    // Without this floor a folder with no pages would pass.
    EXPECT_GE(pages, 15);
}

TEST_F(HandbookFixture, F1OnTheLoanPageOpensTheLoansSection) {
    const int32_t record = objects->document.list.addRecord(2);
    objects->document.list.record(record).Nazev = "Pelisky";
    bool shown = false;
    // Set up before UniDialog is called, since the lambda does its work while that call has the
    // page open. The flag checked at the end fails the test if no dialog ever showed.
    whenDialogShows(timerOwner, [&](TfrmUnidlg& dialog) {
        ASSERT_EQ(dialog.pageName().view(), "Pujcka");
        // The key goes to the focused field, as it would from a keyboard, so the request has to
        // reach the help from there. The dialog itself gets it when nothing has the focus.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_F1);
        HelpWindow* help = helpOver(dialog);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(shownSection(*help), "vypujcky.html#pujcka");
        EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
        // The help window takes input while the page waits for it.
        QTest::mouseClick(help->findChild<QPushButton*>("btnObsah"), Qt::LeftButton);
        EXPECT_EQ(shownSection(*help), "index.html");
        shown = true;
        dialog.btnZavritClick();
    });
    window->UniDialog("Pujcka", record, -1);
    EXPECT_TRUE(shown);
}

TEST_F(HandbookFixture, TheMenuOpensTheContentsTheWindowsSectionAndASearchFindsPages) {
    window->actions().prirucka->trigger();
    HelpWindow* help = helpOver(*window);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(shownSection(*help), "seznam.html#okno");
    window->actions().obsahNapovedy->trigger();
    EXPECT_EQ(helpOver(*window), help);  // one help window for the main window
    EXPECT_EQ(shownSection(*help), "index.html");
    window->actions().dotazy->trigger();
    EXPECT_EQ(shownSection(*help), "dotazy.html");

    // The widgets are found by object name, so renaming one makes its pointer null here.
    auto* search = help->findChild<QLineEdit*>("editHledat");
    auto* found = help->findChild<QListWidget*>("listNalezeno");
    QTest::keyClicks(search, "moralka");  // found without its accent
    ASSERT_GT(found->count(), 0);
    EXPECT_EQ(found->item(0)->data(Qt::UserRole).toString(), "vypujcky.html");
    found->setCurrentRow(0);
    // Item views take mouse events on their viewport, and visualItemRect is in the viewport's
    // coordinates, so the click lands in the middle of the first row.
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(found->item(0)).center());
    EXPECT_EQ(help->browser()->source().fileName(), "vypujcky.html");
    keepPicture(*help, "help-window");

    // Without clearing, the new letters would be added to the earlier word.
    search->clear();
    QTest::keyClicks(search, "zzzxqy");
    // A search without a hit still leaves one row, the one that says so, hence 1 and not 0.
    ASSERT_EQ(found->count(), 1);
    EXPECT_EQ(found->item(0)->text(), QString::fromUtf8("Nic nenalezeno"));
}

TEST_F(HandbookFixture, AMissingHandbookIsToldInsteadOfAnEmptyWindow) {
    // Removes the link alone; fs::remove does not follow it, so the other tests keep their
    // handbook.
    fs::remove(programFolder() / "prirucka");
    window->actions().prirucka->trigger();
    EXPECT_EQ(helpOver(*window), nullptr);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_NE(platform.messages[0].text.find("Nápovědu se nepodařilo najít"), std::string::npos);
}

}  // namespace
