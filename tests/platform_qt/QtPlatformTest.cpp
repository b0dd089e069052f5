/*
 * Tests QtPlatform against real Qt windows, cursors and threads. A message box blocks its caller,
 * so a test that expects one first queues a zero timer; it fires inside the box's own event loop,
 * inspects the box and closes it. Another test uses a worker thread to show that a task is handed
 * over to the GUI thread.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <thread>

#include "core/Cp1250.h"
#include "core/platform/qt/QtPlatform.h"

namespace {

bool waitCursorShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Presses a key in the next message box once it is up and notes the box's buttons.
void pressInNextBox(Qt::Key key, QStringList& buttons) {
    // The timer has to be started before the box is opened. It writes to buttons by reference, so
    // the caller's list must still exist when it fires.
    QTimer::singleShot(0, [&buttons, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
}

}  // namespace

TEST(QtPlatform, AMessageIsShownAsPlainText) {
    QtPlatform platform;
    // Starts with a value other than the expected one, so the test cannot pass if the box was
    // never inspected.
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&format] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        box->done(0);
    });
    platform.messageBox("<b>Chyba serveru</b>", "Chyba", Platform::Buttons::Ok, Platform::Icon::Error);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtPlatform, BusyCursorNests) {
    QtPlatform platform;
    ASSERT_FALSE(waitCursorShown());
    platform.setBusy(true);
    platform.setBusy(true);
    EXPECT_TRUE(waitCursorShown());
    // Two requests were made and one is still open, so the cursor must stay.
    platform.setBusy(false);
    EXPECT_TRUE(waitCursorShown()) << "the outer work still runs";
    platform.setBusy(false);
    EXPECT_FALSE(waitCursorShown());
    platform.setBusy(false);  // one too many must not pop a cursor someone else set
    EXPECT_FALSE(waitCursorShown());
}

TEST(QtPlatform, TaskFromAnotherThreadRunsOnTheGuiThread) {
    QtPlatform platform;
    QThread* ranOn = nullptr;
    QEventLoop loop;
    std::thread worker([&] {
        platform.runOnUiThread([&] {
            ranOn = QThread::currentThread();
            loop.quit();
        });
    });
    // After the join the worker has certainly handed over its task, and ranOn can be read without
    // a race. It is still null because no event loop has run on this thread since.
    worker.join();
    EXPECT_EQ(ranOn, nullptr) << "the task waits for the event loop";
    loop.exec();
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST(QtPlatform, RefusedAddressesAreNotOpened) {
    // No timer waits to close a box here, so a refusal that opened one would block the test.
    QtPlatform platform;
    EXPECT_FALSE(platform.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(platform.openUrl("javascript:alert(1)"));
    EXPECT_FALSE(platform.openUrl(""));
}

TEST(QtPlatform, MessageBoxButtonsAndTheirAnswers) {
    using B = Platform::Buttons;
    struct Case {
        B buttons;
        Qt::Key key;
        QStringList texts;
        int answer;
    };
    // Escape gives the most cautious answer the box offers: Cancel if there is one, otherwise No,
    // and Ok when that is the only button. Return gives Yes.
    const Case cases[] = {
        {B::Ok, Qt::Key_Escape, {"OK"}, Platform::kOk},
        {B::YesNo, Qt::Key_Escape, {"Ano", "Ne"}, Platform::kNo},
        {B::YesNo, Qt::Key_Return, {"Ano", "Ne"}, Platform::kYes},
        {B::YesNoCancel, Qt::Key_Escape, {"Ano", "Ne", "Storno"}, Platform::kCancel},
        {B::YesNoCancel, Qt::Key_Return, {"Ano", "Ne", "Storno"}, Platform::kYes},
    };
    QtPlatform platform;
    for (const Case& c : cases) {
        QStringList texts;
        pressInNextBox(c.key, texts);
        const int answer = platform.messageBox(cz("Uložit změny?"), cz("Uložení"), c.buttons, Platform::Icon::Question);
        // The order of the buttons depends on the platform's style, so both lists are sorted
        // before they are compared.
        texts.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(answer, c.answer) << texts.join(u',').toStdString() << " key " << c.key;
    }
}

// The offscreen platform has no program for any address, as a machine without a browser.
TEST(QtPlatform, AnAddressNoProgramOpensIsToldInCzech) {
    QtPlatform platform;
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        // Ends the box's event loop; until then openUrl below does not return.
        box->done(0);
    });
    EXPECT_FALSE(platform.openUrl("https://www.example.org/"));
    EXPECT_EQ(shown, QString::fromUtf8("Adresu \"https://www.example.org/\" se nepodařilo otevřít.\nV počítači není "
                                       "nastaven webový prohlížeč, který by stránku zobrazil."));
}
