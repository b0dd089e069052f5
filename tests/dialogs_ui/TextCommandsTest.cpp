/*
 * Drives the editing commands a dialog offers for its text fields, by right click, by shortcut and
 * by triggering the actions directly. Pages with fields are added by addTestPage before open, and
 * the work is done in the callback that runs once the dialog shows. The commands act on the field
 * that has the focus or was right-clicked, so the tests set that up first. Results are read from
 * the field texts, the system clipboard and, for the web search, the messages and addresses kept
 * by the platform object.
 */
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include "dialogs/ui/TextCommands.h"
#include "dialogs_ui/DialogFixture.h"

namespace {

// sendEvent delivers the event before it returns, so callers can check the popup and the focus on
// the next line.
void rightClick(QWidget* target) {
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// Searches the page only, not the whole dialog. findChild gives null for an unknown name and
// callers use the result unchecked, so the name must exist on the page.
QLineEdit* edit(TfrmUnidlg& d, const char* name) { return d.page()->findChild<QLineEdit*>(name); }

// Shortcuts reach only the active window, so a test that types them calls this first. A failed
// wait ends this helper, not its caller.
void activate(TfrmUnidlg& d) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

TEST_F(DialogFixture, PopupCommandsActOnTheRightClickedControlOfTheirDialogAfterANestedOneClosed) {
    addTestPage("Kategorie");
    addTestPage("KlicovaSlova");
    whenDialogShows([&](TfrmUnidlg& d) {
        edit(d, "editPrvni")->setText("prvni");
        edit(d, "editDruhy")->setText("druhy text");
        // The focus starts on the other field, so the right click has to move it.
        edit(d, "editPrvni")->setFocus();

        rightClick(edit(d, "editDruhy"));
        EXPECT_EQ(d.focusWidget(), edit(d, "editDruhy"));
        QMenu* popup = d.textCommands().popup();
        EXPECT_TRUE(popup->isVisible());
        popup->close();

        // Registered from within the outer callback, for the dialog that UniDialog opens below.
        // The nested page has a field of the same name, so commands that reached the wrong dialog
        // would copy the outer text instead.
        whenDialogShows([&](TfrmUnidlg& nested) {
            edit(nested, "editPrvni")->setText("vnoreny");
            edit(nested, "editPrvni")->setFocus();
            nested.textCommands().vybratVse->trigger();
            nested.textCommands().kopirovat->trigger();
        });
        d.UniDialog("KlicovaSlova", 0, -1);
        EXPECT_EQ(QApplication::clipboard()->text(), "vnoreny");

        // The commands of the outer dialog must still act on the field right-clicked before the
        // nested one opened. Five characters select "druhy"; cutting leaves " text", undo brings
        // it back, and copying all ignores the selection.
        edit(d, "editDruhy")->setSelection(0, 5);
        d.textCommands().kopirovat->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), "druhy");
        d.textCommands().vyjmout->trigger();
        EXPECT_EQ(edit(d, "editDruhy")->text(), " text");
        d.textCommands().zpet->trigger();
        EXPECT_EQ(edit(d, "editDruhy")->text(), "druhy text");
        d.textCommands().kopirovatVse->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), "druhy text");
        EXPECT_EQ(edit(d, "editPrvni")->text(), "prvni") << "the other control is untouched";
    });
    open("Kategorie");
}

TEST_F(DialogFixture, EditShortcutsAreTheDialogsOwn) {
    addTestPage("Kategorie");
    whenDialogShows([&](TfrmUnidlg& d) {
        activate(d);
        QLineEdit* line = edit(d, "editPrvni");
        line->setText("jedna dva tri");
        line->setFocus();
        // Six characters take in the space after "jedna", so deleting them leaves "dva tri".
        line->setSelection(0, 6);
        // Ctrl+Delete removes the selection, not the rest of a word.
        QTest::keyClick(line, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "dva tri");
        line->deselect();
        QTest::keyClick(line, Qt::Key_B, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "dva tri") << "Ctrl+B copies all";
        line->setSelection(0, 3);
        QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(line->text(), " tri");
        QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(line->text(), "dva tri");
    });
    open("Kategorie");
}

TEST_F(DialogFixture, EveryKindOfTextControlGetsThePopup) {
    // Filled in when the page is built and read in the dialog callback. Both lambdas hold them by
    // reference, so they are declared outside; the page owns the widgets.
    QComboBox* box = nullptr;
    QPlainTextEdit* memo = nullptr;
    addTestPage("Kategorie", [&](TestPage& page) {
        box = new QComboBox(&page);
        box->setEditable(true);
        memo = new QPlainTextEdit(&page);
        page.layout()->addWidget(box);
        page.layout()->addWidget(memo);
    });
    whenDialogShows([&](TfrmUnidlg& d) {
        QMenu* popup = d.textCommands().popup();
        // An editable combo box takes its clicks in an inner line edit, whose focus proxy is the
        // box, so the focus is expected on the box. The memo gets its mouse events through its
        // viewport in the same way.
        rightClick(box->lineEdit());
        EXPECT_TRUE(popup->isVisible()) << "the box's own line edit must not show its menu";
        EXPECT_EQ(d.focusWidget(), box);
        popup->close();
        rightClick(memo->viewport());
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(d.focusWidget(), memo);
        popup->close();
    });
    open("Kategorie");
}

TEST_F(DialogFixture, WebSearchOpensGoogleForTheTextOrComplainsWhenThereIsNone) {
    addTestPage("Kategorie");
    whenDialogShows([&](TfrmUnidlg& d) {
        QLineEdit* line = edit(d, "editPrvni");
        // The three searches run on an empty field, on the whole text and on a selection of four
        // characters, "Nový". The first must give the single message, the others one address each.
        line->setFocus();
        d.textCommands().vyhledatGooglem->trigger();
        line->setText(QString::fromUtf8("Nový film 2"));
        d.textCommands().vyhledatGooglem->trigger();
        line->setSelection(0, 4);
        d.textCommands().vyhledatGooglem->trigger();
    });
    open("Kategorie");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(platform.messages[0].icon, Platform::Icon::Error);
    EXPECT_EQ(platform.messages[0].text,
              "Není zadán text k vyhledání!\nNejprve vepište do pole libovolný text, který může být použit celý "
              "(nebo jeho označená část) pro hledání.");
    // The query is sent in the one-byte Windows-1250 code, so "ý" becomes %FD and not the two
    // bytes of UTF-8, and a space becomes a plus sign.
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{"https://www.google.com/search?hl=cs&q=Nov%FD+film+2&lr=",
                                                             "https://www.google.com/search?hl=cs&q=Nov%FD&lr="}));
}

}  // namespace
