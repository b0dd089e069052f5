// The program's entry: one running copy per user, the program's objects, the main window.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <exception>

#include "app/ProgramWiring.h"
#include "backup/InstallationSwitches.h"
#include "core/platform/qt/QtPlatform.h"
#include "core/platform/qt/QtText.h"
#include "core/platform/qt/QtTranslations.h"
#include "core/platform/qt/SingleInstance.h"
#include "core/platform/qt/TerminationSignals.h"
#include "dialogs/ui/DialogHost.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/CurlHttpClient.h"
#include "online/ui/AutoFillService.h"
#include "online/ui/OnlineLink.h"
#include "users/ui/UserPages.h"

namespace {

constexpr const char* kApplicationTitle = "Orvanta Lumidex";

// Shows what escaped the event loop instead of ending silently.
class Application final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            QMessageBox::critical(nullptr, kApplicationTitle, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            QMessageBox::critical(nullptr, kApplicationTitle, QString::fromUtf8("Neočekávaná chyba programu."));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.lumidex.Lumidex"));
    installQtCzechTranslations(app);

    const std::filesystem::path programFolder = QApplication::applicationDirPath().toStdString();
    const bool portable = installation::readPortableFlag(programFolder);
    const LocationEnvironment environment = processEnvironment(programFolder, portable);
    QtPlatform platform;
    SingleInstance instance(kApplicationTitle, QFile::decodeName(DataLocations(environment).configFolder().c_str()));
    switch (instance.tryBecomeFirst()) {
        case SingleInstance::Start::First:
            break;
        case SingleInstance::Start::RaisedOther:
            return 0;
        case SingleInstance::Start::NoneAnswered:
            // A path Windows-1250 cannot hold is left out rather than the whole message.
            platform.showError(fromQString(noCopyAnswersText(instance.lockFilePath()))
                                   .value_or(*fromQString(noCopyAnswersText(QStringLiteral("…")))));
            return 1;
    }

    SystemClock clock;
    ProgramObjects objects(clock, platform, environment);
    if (!passStartupLogin(objects)) return 0;

    TfrmMain window(objects);
    CurlHttpClient http;
    OnlineLink online(window, objects, http);
    AutoFillService autoFill(http);
    window.setServices(&online);
    // After a log-in the worker asks for the birthday check; it runs on this thread.
    online.setBirthdayCheck([&window] { window.checkBirthdays(); });
    DialogHost dialogs(window, objects);
    wireProgram(window, dialogs, objects, http, autoFill);
    // The log-in page is still open when it is abandoned: the window closes once it has gone.
    dialogs.setLoginAbandonedHook(
        [&window] { QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection); });
    window.setPageOpener(&dialogs);
    instance.setRaiseHandler([&window] { bringToFront(window); });
    const TerminationSignals endOnSignal([&window](int) {
        window.endWithoutQuestions();
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
