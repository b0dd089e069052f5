/*
 * Runs a function on a worker thread while a local event loop keeps turning, and returns only when
 * the worker has ended. The two threads share three atomics: the worker writes done and total and
 * reads cancelled, a timer on the calling thread turns the first two into the dialog's value, and
 * the cancel button sets the third. An exception from the work is carried over and takes
 * precedence over a cancel.
 */
#include "importer/ui/BackgroundWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {

constexpr int kShownAfterMs = 300;
constexpr int kRefreshMs = 50;

// Keeps the user's input (and closing) from a window while work for it runs; the progress
// dialog, a window of its own, stays usable.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* window) : window_(window) {
        // On the application the filter sees events of widgets in other windows too, so
        // eventFilter has to pick out those of window_.
        if (window_) qApp->installEventFilter(this);
    }
    ~InputBlocker() override {
        if (window_) qApp->removeEventFilter(this);
    }
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::Close: {
                auto* widget = qobject_cast<QWidget*>(target);
                // A dialog is its own window, so the events of the progress dialog pass.
                if (!widget || widget->window() != window_) return false;
                // An ignored Close leaves the window open.
                event->ignore();
                return true;
            }
            default:
                return false;
        }
    }

private:
    QWidget* window_;
};

}  // namespace

bool runInBackground(QWidget* parent, const QString& label, const std::function<void(const ImportProgress&)>& work) {
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> total{0};
    std::atomic<bool> cancelled{false};

    QProgressDialog dialog(label, QString::fromUtf8("Storno"), 0, 1000, parent);
    dialog.setObjectName("progressBackgroundWork");
    dialog.setWindowModality(Qt::WindowModal);
    // Otherwise the dialog would reset and hide as soon as the value reached 1000, even with the
    // work still running.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(kShownAfterMs);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

    const InputBlocker blocker(parent ? parent->window() : nullptr);
    QEventLoop loop;
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        const int64_t all = total;
        // The scale is in thousandths: 3 of 4 gives 750. The total is 0 until the first report,
        // and done can be read newer than the total, hence the min.
        if (all > 0) dialog.setValue(static_cast<int>(std::min<int64_t>(done, all) * 1000 / all));
    });
    refresh.start(kRefreshMs);
    // What the work throws (out of memory, say) is thrown again here, as if it had run here.
    std::exception_ptr failure;
    {
        std::jthread worker([&] {
            try {
                work([&](int64_t d, int64_t t) {
                    done = d;
                    total = t;
                    return !cancelled;
                });
            } catch (...) {
                failure = std::current_exception();
            }
            // Posted to the loop, not called directly: a quit before exec would be lost, while a
            // posted one waits until exec handles it.
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
    }
    // The worker was joined at the end of the block above, so failure can be read without a lock.
    if (failure) std::rethrow_exception(failure);
    // A cancel pressed just as the work finishes still counts, even if the work completed.
    return !cancelled;
}
