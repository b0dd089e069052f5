/*
 * Drives real dialogs through the host, with a fake platform that records message boxes and
 * supplies the answers. A test registers a page, queues steps with whenDialogShows and then calls
 * open, which blocks in the modal loop while the steps run. The queue must come first, because
 * nothing after open runs until the dialog has closed. The result of open tells whether the dialog
 * was closed by a save. Flags and counters captured by the steps are checked afterwards.
 */
#include <QtTest/QTest>
#include <vector>

#include "dialogs_ui/DialogFixture.h"

namespace {

using Message = FakePlatform::Message;

void expectOnlyError(const std::vector<Message>& messages, const char* text) {
    // Fatal, as the lines below read the first message. It returns from this helper only.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, text);
    EXPECT_EQ(messages[0].caption, "CHYBA");
    EXPECT_EQ(messages[0].icon, Platform::Icon::Error);
    EXPECT_EQ(messages[0].buttons, Platform::Buttons::Ok);
}

// The depth limit is reached by recursion: each dialog opens the next from inside its own modal
// loop, so 32 loops are nested when the refusal comes. After that they close from the top down.
TEST_F(DialogFixture, ThirtyTwoDialogsOpenOnTopOfEachOtherAndTheThirtyThirdIsRefused) {
    std::vector<int32_t> levels;
    int32_t countAtRefusal = -1;
    bool allShownAtRefusal = false;
    // Each instance opens the next one as soon as it shows, then closes itself.
    addTestPage("Kategorie", [&](TestPage& page) {
        page.onActivate = [&](TestPage& p) {
            TfrmUnidlg* own = &p.context().dialog;
            levels.push_back(own->level());
            // Waits for the event loop, so that onActivate returns before the next dialog opens on
            // top. The page is the timer's receiver, so the call is dropped if the page is gone.
            // The local pointer is captured by value because it would be out of scope by then.
            QTimer::singleShot(0, &p, [&, own] {
                const size_t before = platform.messages.size();
                own->UniDialog("Kategorie", 0, -1);
                // The second condition keeps the innermost reading. The outer levels took their
                // count before the refusal too, so once their nested call returns they also see
                // one message more, but by then fewer dialogs are open.
                if (platform.messages.size() > before && countAtRefusal < 0) {
                    countAtRefusal = host.openCount();
                    allShownAtRefusal = true;
                    for (int32_t level = 0; level < host.openCount(); ++level)
                        allShownAtRefusal = allShownAtRefusal && host.dialogAt(level)->isVisible();
                }
                // Closing lets the nested UniDialog call of the level below return, which then
                // closes itself in the same way.
                own->btnZavritClick();
            });
        };
    });

    open("Kategorie");

    // The refused dialog never reaches onActivate, so exactly levels 0 to 31 are recorded, in the
    // order of opening.
    ASSERT_EQ(levels.size(), 32u);
    for (int32_t level = 0; level < 32; ++level) EXPECT_EQ(levels[static_cast<size_t>(level)], level);
    EXPECT_EQ(countAtRefusal, 32);
    EXPECT_TRUE(allShownAtRefusal) << "the 32 stay open";
    expectOnlyError(platform.messages, "Dialogové okno se nepodařilo otevřít!");
    // Once all the loops have unwound, no dialog may stay registered and each busy state must have
    // been ended.
    EXPECT_EQ(host.openCount(), 0);
    EXPECT_EQ(host.dialogAt(0), nullptr);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(DialogFixture, NestedDialogsSitOnTheDialogBelowAndAreCentredOverTheMainWindow) {
    addTestPage("Kategorie");
    addTestPage("KlicovaSlova");
    bool nestedShown = false;
    whenDialogShows([&](TfrmUnidlg& outer) {
        EXPECT_EQ(outer.parentWidget(), &mainWindow);
        const QRect frame = mainWindow.frameGeometry();
        // The halves are taken separately, as in the centring rule, because halving the difference
        // could be one pixel off for odd sizes.
        EXPECT_EQ(outer.x(), frame.x() + frame.width() / 2 - outer.width() / 2);
        EXPECT_EQ(outer.y(), frame.y() + frame.height() / 2 - outer.height() / 2);
        // Queued from inside the outer dialog's steps, so it applies to the next dialog to open,
        // the nested one.
        whenDialogShows([&](TfrmUnidlg& nested) {
            nestedShown = true;
            EXPECT_EQ(nested.level(), 1);
            EXPECT_EQ(nested.parentWidget(), &outer);
            EXPECT_EQ(host.dialogAt(0), &outer);
            EXPECT_EQ(host.dialogAt(1), &nested);
            EXPECT_EQ(host.openCount(), 2);
            EXPECT_EQ(nested.pageName().view(), "KlicovaSlova");
        });
        // Blocks until the nested dialog is closed, so the checks below see the stack with only
        // the outer dialog left.
        outer.UniDialog("KlicovaSlova", 3, 7);
        EXPECT_EQ(host.openCount(), 1);
        EXPECT_EQ(host.dialogAt(1), nullptr);
    });
    open("Kategorie");
    // Guards against steps that never ran, in which case none of the checks inside them would have
    // counted.
    EXPECT_TRUE(nestedShown);
}

TEST_F(DialogFixture, PagesGetTheirArgumentsAndTheProgram) {
    addTestPage("Pujcka");
    bool shown = false;
    whenDialogShows([&](TfrmUnidlg& d) {
        shown = true;
        // The cast holds because addTestPage registered a TestPage under this name.
        const PageContext& context = static_cast<TestPage*>(d.page())->context();
        EXPECT_EQ(context.kind, 2);
        EXPECT_EQ(context.index, 15);
        EXPECT_EQ(context.page.view(), "Pujcka");
        // Compares addresses: the page must work on the program's own objects and host, not on
        // copies of them.
        EXPECT_EQ(&context.objects, objects.get());
        EXPECT_EQ(&context.host, &host);
        EXPECT_EQ(&context.dialog, &d);
    });
    open("Pujcka", 2, 15);
    EXPECT_TRUE(shown);
}

// The name is not registered with the host. No steps are queued, since open must return by itself
// after the message, with the busy state ended.
TEST_F(DialogFixture, UnknownPageShowsTheInitialisationErrorAndNothingOpens) {
    EXPECT_FALSE(open("NeznamaStranka"));
    expectOnlyError(platform.messages, "Chyba při inicializaci dialogového okna!");
    EXPECT_EQ(host.openCount(), 0);
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(DialogFixture, APageThatCannotPrepareIsNeverShown) {
    // The flag is set while the instance is being made, before the host can call prepare on it.
    addTestPage("Narozeniny", [](TestPage& page) { page.prepares = false; });
    EXPECT_FALSE(open("Narozeniny", 0, 4711));
    expectOnlyError(platform.messages, "Chyba při inicializaci dialogového okna!");
    EXPECT_EQ(host.openCount(), 0);
}

TEST_F(DialogFixture, SaveThatRefusesKeepsTheDialogOpenAndASaveClosesIt) {
    int saves = 0;
    // The first save returns false and the second true, so one dialog shows both outcomes.
    addTestPage("Kategorie", [&](TestPage& page) { page.onSave = [&] { return ++saves > 1; }; });
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_TRUE(d.btnUlozit()->isVisible());
        EXPECT_TRUE(d.btnUlozit()->isDefault());
        // QRect's right() is the last pixel inside, x + width - 1, so adding 1 gives the outer
        // edge. The gap between the buttons is then exactly 3 pixels.
        EXPECT_EQ(d.btnUlozit()->geometry().right() + 1, d.btnZavrit()->x() - 3);
        d.btnUlozit()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.saved());
        // Return in an edit field must press the default button. This is the second save, the one
        // that succeeds, so the dialog closes.
        QTest::keyClick(d.page()->findChild<QLineEdit*>("editPrvni"), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.saved());
    });
    EXPECT_TRUE(open("Kategorie"));
    EXPECT_EQ(saves, 2);
}

TEST_F(DialogFixture, EscapeAndTheTitleBarCloseWithoutSaving) {
    addTestPage("Kategorie");
    whenDialogShows([&](TfrmUnidlg& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(open("Kategorie"));
    // close() goes the way of the title bar's button and returns true when the closing was
    // accepted.
    whenDialogShows([&](TfrmUnidlg& d) { EXPECT_TRUE(d.close()); });
    EXPECT_FALSE(open("Kategorie"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DialogFixture, PasswordPageAsksBeforeClosingAndNoKeepsItOpenHowEverItIsClosed) {
    addTestPage("ZadatHesloDatabaze");
    whenDialogShows([&](TfrmUnidlg& d) {
        // One answer for each attempt, in order: button, title bar, Escape and button again. Only
        // the last is allowed to close the dialog, and four recorded messages prove that each way
        // asked once.
        platform.answers = {Platform::kNo, Platform::kNo, Platform::kNo, Platform::kYes};
        d.btnZavrit()->click();
        EXPECT_TRUE(d.isVisible());
        // After a refusal the page's closeRefused runs, which in the test page puts the focus on
        // the first edit.
        EXPECT_EQ(d.focusWidget(), d.page()->findChild<QLineEdit*>("editPrvni")) << "back to the password";
        EXPECT_FALSE(d.close()) << "the title bar's close is cancelled";
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.btnZavrit()->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(open("ZadatHesloDatabaze"));
    ASSERT_EQ(platform.messages.size(), 4u);
    for (const Message& m : platform.messages) {
        EXPECT_EQ(m.caption, "Heslo nezadáno");
        EXPECT_EQ(m.buttons, Platform::Buttons::YesNo);
        EXPECT_EQ(m.text,
                  "Zavřením tohoto okna bez zadání hesla zrušíte otevírání vybraného souboru a automaticky bude "
                  "vytvořena nová databáze.\nPříkazem v menu Soubor - Otevřít budete moci také otevřít jinou "
                  "databázi.\nOpravdu si přejete zavřít toto okno?");
    }
}

// No answer is queued, because the question belongs to closing without a save; a successful save
// must bypass it.
TEST_F(DialogFixture, PasswordPageClosesWithoutAQuestionAfterASave) {
    addTestPage("ZadatHesloDatabaze");
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(d.btnUlozit()->text(), "OK");
        d.btnUlozit()->click();
    });
    EXPECT_TRUE(open("ZadatHesloDatabaze"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DialogFixture, ClosingTheLogInPageWithoutLoggingInEndsTheProgram) {
    addTestPage("Login");
    int ended = 0;
    // The hook stands in for ending the program and stays set for both dialogs below. Abandoning
    // the first raises the count to 1, and the saved second one must leave it there.
    host.setLoginAbandonedHook([&] { ++ended; });
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(d.btnZavrit()->text().toStdString(), "Ukončit program");
        EXPECT_EQ(d.btnZavrit()->width(), 140);
        EXPECT_EQ(d.btnUlozit()->text().toStdString(), "Přihlásit");
        EXPECT_EQ(d.btnUlozit()->toolTip().toStdString(), "Provede přihlášení do aplikace");
        EXPECT_TRUE(d.close());
    });
    EXPECT_FALSE(open("Login"));
    EXPECT_EQ(ended, 1);

    whenDialogShows([&](TfrmUnidlg& d) { d.btnUlozit()->click(); });
    EXPECT_TRUE(open("Login"));
    EXPECT_EQ(ended, 1) << "a log-in ends nothing";
}

TEST_F(DialogFixture, EditingVariantOfAPageNamesTheWindowAndButtons) {
    // The page picks its titles through its own titles() method, so the flag set on the new
    // instance reaches the window title, the subtitle and the hints.
    addTestPage("NovyKontakt", [](TestPage& page) { page.editing = true; });
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Upravit kontakt");
        EXPECT_EQ(text(d, "labelSubNadpis").toStdString(), "Upravte údaje kontaktu, které chcete změnit");
        EXPECT_EQ(d.btnZavrit()->toolTip().toStdString(), "Zavře okno Upravit kontakt bez uložení změn");
        EXPECT_EQ(d.btnUlozit()->width(), 69);
        EXPECT_EQ(d.btnZavrit()->width(), 69);
    });
    open("NovyKontakt");
}

TEST_F(DialogFixture, AddressBookHasItsMenuBarNeverTheBannerAndOpensTheAboutPageOnTop) {
    addTestPage("Adresar");
    bool aboutShown = false;
    whenDialogShows([&](TfrmUnidlg& d) {
        EXPECT_TRUE(d.menu()->isVisible());
        EXPECT_FALSE(d.banner()->isVisible());
        // Looks through the items of each menu for the one with this text, since the action has no
        // other handle here.
        QAction* about = nullptr;
        for (QAction* menu : d.menu()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == QString::fromUtf8("O programu...")) about = item;
        // Fatal, as the action is used below. It leaves only these steps, and the fixture then
        // closes the dialog.
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        // Must be queued before the trigger, which opens the nested dialog. OProgramu is the real
        // page from registerInformationPages, as this test adds only the address book.
        whenDialogShows(
            [&](TfrmUnidlg& nested) { aboutShown = nested.pageName().view() == "OProgramu" && nested.level() == 1; });
        about->trigger();
    });
    open("Adresar");
    EXPECT_TRUE(aboutShown);
}

}  // namespace
