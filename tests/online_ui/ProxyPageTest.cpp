/*
 * Drives the page "Proxy" through showing, saving, testing and detecting, with two loopback
 * servers as partners. The server answers the check with 0 and the proxy with 1, so the message
 * that follows tells which way the request went. Each test registers its steps with
 * whenDialogShows() before open("Proxy") runs the page, and then looks at the settings and
 * messages left behind. The last test holds the server's answer back to see that the window stays
 * alive and that the check can be cancelled.
 */
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest/QTest>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "dialogs_ui/DialogFixture.h"
#include "online/CurlHttpClient.h"
#include "online/ui/OnlinePages.h"
#include "support/KeepPicture.h"
#include "support/LoopbackServer.h"

namespace {

// The page "Proxy" against a server and a proxy on 127.0.0.1.
struct ProxyPageTest : DialogFixture {
    ProxyPageTest() {
        registerOnlinePages(host.pages(), http, autoFill);
        // The remembered password's key and the settings file need their folders.
        std::filesystem::create_directories(objects->locations.secretKeyFile().parent_path());
        std::filesystem::create_directories(folder / "ucet");
        // Saving writes the settings file here, where the test of the protected password reads it
        // back.
        objects->common.setDataFolder(folder / "ucet");
        objects->setup.setText("AdresaServeru", TNString(server.address()), setupType::Text);
        server.answerWith("[ProxyTest:0:]");
        // A client sends a plain HTTP request to the proxy itself, and this one answers on its own
        // without passing it on. A 1 therefore never comes from the server as it is set up here.
        proxy.answerWith("[ProxyTest:1:]");
    }
    // The variable belongs to the whole process. Clearing it here covers a test that stops early
    // and keeps it from later ones.
    ~ProxyPageTest() override { ::unsetenv("http_proxy"); }

    // A missing child fails the test and prints its name; the pointer returned is null then.
    template <class T>
    static T* child(TfrmUnidlg& d, const char* name) {
        T* found = d.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    LoopbackServer server, proxy;
    CurlHttpClient http;
    // Refers to http, so it is declared after it.
    AutoFillService autoFill{http};
};

// On the box itself: a click beside a wide check box's text does not toggle it.
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

TEST_F(ProxyPageTest, ShowsTheSettingsAndEnablesFieldsByTheTicks) {
    TNSetup& setup = objects->setup;
    setup.setInt("Proxy_Pouzivat", 1, setupType::Flag);
    setup.setText("Proxy_Host", "proxy.example.org", setupType::Text);
    setup.setText("Proxy_Port", "3128", setupType::Text);
    setup.setText("Proxy_User", "jan", setupType::Text);
    // The password is stored through setSecret(), not setText(), and a negative result means that
    // it was not stored; the page would then have nothing to show.
    ASSERT_GE(setup.setSecret("Proxy_Pass", "tajne", setupType::Text), 0);
    whenDialogShows([&](TfrmUnidlg& d) {
        auto* pouzivat = child<QCheckBox>(d, "check24Pouzivat");
        auto* overovat = child<QCheckBox>(d, "check24Overovat");
        EXPECT_EQ(d.focusWidget(), pouzivat);
        EXPECT_TRUE(pouzivat->isChecked());
        keepPicture(d, "proxy");
        EXPECT_EQ(child<QLineEdit>(d, "edit24Host")->text(), "proxy.example.org");
        EXPECT_EQ(child<QLineEdit>(d, "edit24Port")->text(), "3128");
        EXPECT_EQ(child<QLineEdit>(d, "edit24Heslo")->text(), "tajne");
        EXPECT_EQ(child<QLineEdit>(d, "edit24Heslo")->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(child<QLineEdit>(d, "edit24Host")->isEnabled());
        // A user name is stored, but the tick for authentication is not, and the field follows the
        // tick.
        EXPECT_FALSE(child<QLineEdit>(d, "edit24User")->isEnabled());
        tick(overovat);
        EXPECT_TRUE(child<QLineEdit>(d, "edit24User")->isEnabled());
        tick(pouzivat);
        EXPECT_FALSE(child<QLineEdit>(d, "edit24Host")->isEnabled());
        EXPECT_FALSE(overovat->isEnabled());
        // Its own tick is still set here, so the field needs both: the proxy in use and the
        // authentication on.
        EXPECT_FALSE(child<QLineEdit>(d, "edit24User")->isEnabled());
    });
    open("Proxy");
}

TEST_F(ProxyPageTest, SavesTheProxyWithThePasswordOnlyInProtectedForm) {
    whenDialogShows([&](TfrmUnidlg& d) {
        // The ticks come before the typing, because the fields they govern are disabled until then
        // and take no keys.
        tick(child<QCheckBox>(d, "check24Pouzivat"));
        QTest::keyClicks(child<QLineEdit>(d, "edit24Host"), "127.0.0.1");
        QTest::keyClicks(child<QLineEdit>(d, "edit24Port"), "8080");
        tick(child<QCheckBox>(d, "check24Overovat"));
        QTest::keyClicks(child<QLineEdit>(d, "edit24User"), "jan");
        QTest::keyClicks(child<QLineEdit>(d, "edit24Heslo"), "velmi-tajne-heslo");
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    open("Proxy");
    const TNSetup& setup = objects->setup;
    EXPECT_TRUE(setup.getFlag("Proxy_Pouzivat"));
    EXPECT_TRUE(setup.getFlag("Proxy_Overovat"));
    EXPECT_EQ(setup.getText("Proxy_Host").view(), "127.0.0.1");
    EXPECT_EQ(setup.getText("Proxy_Port").view(), "8080");
    EXPECT_EQ(setup.getText("Proxy_User").view(), "jan");
    // secret() gives the password back in the clear, while getText() on the same name gives the
    // form that is stored, which must not contain it.
    EXPECT_EQ(setup.secret("Proxy_Pass").view(), "velmi-tajne-heslo");
    EXPECT_EQ(setup.getText("Proxy_Pass").view().find("velmi-tajne-heslo"), std::string_view::npos);
    const std::string file = readFileBytes(objects->common.dataFolder() / TNSetup::fileName());
    // An empty file would pass the search below without proving anything.
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(file.find("velmi-tajne-heslo"), std::string::npos);
}

TEST_F(ProxyPageTest, TheTestGoesThroughTheProxyOnThePage) {
    whenDialogShows([&](TfrmUnidlg& d) {
        tick(child<QCheckBox>(d, "check24Pouzivat"));
        QTest::keyClicks(child<QLineEdit>(d, "edit24Host"), "127.0.0.1");
        QTest::keyClicks(child<QLineEdit>(d, "edit24Port"), QString::number(proxy.port()));
        // With the proxy ticked, the check is answered by the proxy with 1, which gives the
        // success message.
        QTest::mouseClick(child<QPushButton>(d, "btn24Overit"), Qt::LeftButton);
        // Takes the tick away again. The second check goes straight to the server, whose 0 gives
        // the error message.
        tick(child<QCheckBox>(d, "check24Pouzivat"));
        QTest::mouseClick(child<QPushButton>(d, "btn24Overit"), Qt::LeftButton);
    });
    open("Proxy");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].caption, "Úspěšné spojení");
    EXPECT_EQ(platform.messages[1].caption, "Chyba");
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_FALSE(objects->setup.getFlag("Proxy_Pouzivat"));  // a test stores nothing
}

TEST_F(ProxyPageTest, TheServerAddressIsCheckedStoredAndUsedByTheTest) {
    // The setting names a server nobody answers on; the test asks the one typed on the page.
    const TNString unused("http://127.0.0.1:9");
    objects->setup.setText("AdresaServeru", unused, setupType::Text);
    // What the stored column holds counts only for accepted rows. A closing slash is dropped,
    // plain http passes for the loopback address but not for a host name, and an empty address is
    // allowed. A user name, a query or another scheme is refused.
    const struct {
        const char* typed;
        bool accepted;
        std::string stored;
    } cases[] = {
        {"https://lumidex.example.org/", true, "https://lumidex.example.org"},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080"},
        {"", true, ""},
        {"http://lumidex.example.org", false, ""},
        {"https://jan@lumidex.example.org", false, ""},
        {"https://lumidex.example.org/?x=1", false, ""},
        {"ftp://lumidex.example.org", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each row starts from the same known address, so finding it unchanged after a refusal
        // shows that nothing was written, whatever the row before had stored.
        objects->setup.setText("AdresaServeru", unused, setupType::Text);
        platform.messages.clear();
        whenDialogShows([&](TfrmUnidlg& d) {
            auto* address = child<QLineEdit>(d, "edit24Server");
            EXPECT_EQ(address->text().toStdString(), unused.view());
            EXPECT_FALSE(address->placeholderText().isEmpty());
            address->setText(QString::fromUtf8(c.typed));
            QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
            // A refusal keeps the page open with the focus on the address, so the test has to
            // close it by the other button.
            if (!c.accepted) {
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(d.focusWidget(), address);
                QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
            }
        });
        open("Proxy");
        EXPECT_EQ(objects->setup.getText("AdresaServeru").view(), c.accepted ? c.stored : unused.view());
        ASSERT_EQ(platform.messages.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) EXPECT_EQ(platform.messages[0].caption, "Chyba");
    }

    // From here on the server itself reports success, as this check uses no proxy.
    server.answerWith("[ProxyTest:1:]");
    whenDialogShows([&](TfrmUnidlg& d) {
        child<QLineEdit>(d, "edit24Server")->setText(QString::fromStdString(server.address()));
        QTest::mouseClick(child<QPushButton>(d, "btn24Overit"), Qt::LeftButton);
        // Closed without saving. The last row was refused, so the setting still names the unused
        // address, and the success can only come from the one typed on the page.
        QTest::mouseClick(d.btnZavrit(), Qt::LeftButton);
    });
    // The last refused row has left its error message, which would spoil the count below.
    platform.messages.clear();
    open("Proxy");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].caption, "Úspěšné spojení");
}

TEST_F(ProxyPageTest, DetectionFillsTheFoundProxyWithoutStoringIt) {
    ::setenv("http_proxy", proxy.address().c_str(), 1);
    whenDialogShows([&](TfrmUnidlg& d) {
        QTest::mouseClick(child<QPushButton>(d, "btn24Zjistit"), Qt::LeftButton);
        // The tick, the host and the port all come from the variable http_proxy set above.
        EXPECT_TRUE(child<QCheckBox>(d, "check24Pouzivat")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "check24Overovat")->isChecked());
        EXPECT_EQ(child<QLineEdit>(d, "edit24Host")->text(), "127.0.0.1");
        EXPECT_EQ(child<QLineEdit>(d, "edit24Port")->text(), QString::number(proxy.port()));
        ::unsetenv("http_proxy");
        QTest::mouseClick(child<QPushButton>(d, "btn24Zjistit"), Qt::LeftButton);
        // With the variable gone, the second search finds nothing and takes away the tick that the
        // first one had set.
        EXPECT_FALSE(child<QCheckBox>(d, "check24Pouzivat")->isChecked());
    });
    open("Proxy");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].caption, "Hotovo");
    EXPECT_EQ(platform.messages[1].caption, "Nenastaveno");
    EXPECT_EQ(platform.messages[1].text,
              "Nastavení proxy serveru nebylo nalezeno.\nProxy server pravděpodobně není potřeba nastavovat.");
    EXPECT_FALSE(objects->setup.getFlag("Proxy_Pouzivat"));
    // The address found first is kept under a name of its own, apart from Proxy_Host, and is still
    // there after the second search found nothing.
    EXPECT_EQ(objects->setup.getText("Docasne_Proxy_Host").view(), "127.0.0.1");
}

// A server that takes the request and never answers: the window keeps turning while the check
// waits, and "Zrušit" ends the check at once.
TEST_F(ProxyPageTest, ACheckOfASilentServerLeavesTheWindowAliveAndCancels) {
    std::mutex mutex;
    std::condition_variable wake;
    bool released = false;
    server.setHandler([&](const httplib::Request&, httplib::Response&) {
        std::unique_lock lock(mutex);
        // The condition is tested under the lock, so a release that comes before the wait is not
        // missed and a chance wake-up does not end it.
        wake.wait(lock, [&] { return released; });
    });
    // The server's thread is let go on every path, or the fixture could not stop it.
    const auto letGo = [&] {
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        wake.notify_all();
    };
    // Declared after the mutex and the condition variable, so it runs while both still exist. It
    // may follow an earlier letGo(), as setting the flag twice changes nothing.
    const auto release = qScopeGuard(letGo);
    QElapsedTimer stopwatch;
    // -1 means that the moment never came.
    qint64 tickedAt = -1, cancelledAt = -1, endedAt = -1;
    bool busyShown = false;
    whenDialogShows([&](TfrmUnidlg& d) {
        // Queued before the click but able to run only when events are handled, which happens
        // inside the click, while the check waits. Its time therefore shows how soon the event
        // loop turned.
        QTimer::singleShot(0, &d, [&] { tickedAt = stopwatch.elapsed(); });
        // The busy window may come late on a loaded machine: it is looked for until it shows,
        // and a check it never ends is let go after ten seconds instead of hanging.
        auto* poll = new QTimer(&d);
        poll->start(50);
        QObject::connect(poll, &QTimer::timeout, &d, [&, poll] {
            // Until the busy window opens, the active modal window is the page itself, for which
            // the cast gives null.
            auto* busy = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (!busy || busy->objectName() != "dlgPozadavek") {
                if (stopwatch.elapsed() > 10000) {
                    poll->stop();
                    // Lets the server answer, so the check ends without having been cancelled;
                    // busyShown stays false and fails the test.
                    letGo();
                }
                return;
            }
            // Stopped before the click, so that no further timeout can press the button a second
            // time.
            poll->stop();
            busyShown = true;
            auto* cancel = busy->findChild<QPushButton*>();
            EXPECT_EQ(cancel->text(), QString::fromUtf8("Zrušit"));
            // Taken before the click, so the time the cancelling itself needs is counted in.
            cancelledAt = stopwatch.elapsed();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        // Started after both timers were set. Neither can fire before the click below turns the
        // event loop, so they never read a stopwatch that is not running.
        stopwatch.start();
        QTest::mouseClick(child<QPushButton>(d, "btn24Overit"), Qt::LeftButton);
        // The click returns only when the check is over, so this is the moment it ended.
        endedAt = stopwatch.elapsed();
    });
    open("Proxy");
    EXPECT_TRUE(busyShown);
    EXPECT_GE(tickedAt, 0);
    EXPECT_LT(tickedAt, 200) << "the event loop stood still";
    // Without a cancel the -1 would make the difference below meaningless.
    ASSERT_GE(cancelledAt, 0);
    // The server is still holding the request at this point, as the guard has not run yet, so only
    // the cancelling can have ended the check this soon.
    EXPECT_LT(endedAt - cancelledAt, 1000);
    // One request in all: the cancelled check was not tried again.
    EXPECT_EQ(server.seen().size(), 1u);
    EXPECT_TRUE(platform.messages.empty()) << "a cancelled check tells nothing";
}

}  // namespace
