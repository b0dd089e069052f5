/*
 * Runs the work on a worker thread while a local event loop keeps the window alive; whichever
 * comes first, "Zrušit" or the end of the work, ends the loop.
 */
#include "online/ui/PageRequest.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <atomic>
#include <thread>

bool runPageRequest(QWidget* parent, const QString& text, const PageRequestWork& work) {
    std::atomic<bool> cancel{false};
    QEventLoop loop;
    QProgressDialog busy(text, QString::fromUtf8("Zrušit"), 0, 0, parent);
    busy.setObjectName("dlgPozadavek");
    busy.setWindowTitle(QString::fromUtf8("Spojení se serverem"));
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setAutoClose(false);
    busy.setAutoReset(false);
    busy.setMinimumDuration(0);
    QObject::connect(&busy, &QProgressDialog::canceled, &loop, [&] {
        cancel = true;
        loop.quit();
    });
    std::jthread worker([&] {
        work([&cancel] { return cancel.load(); });
        // Queued, so the quit runs in the loop's thread, and a work that ends before exec is not
        // missed.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    busy.show();
    loop.exec();
    // A cancelled request looks at the flag every few milliseconds, so this wait is short.
    worker.join();
    return !cancel;
}
