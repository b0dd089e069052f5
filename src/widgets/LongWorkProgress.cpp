/*
 * Shows a progress dialog with a cancel button for large work and gives the worker a callback that
 * moves it. The callback holds a plain pointer to the dialog, so this object must outlive the
 * work.
 */
#include "widgets/LongWorkProgress.h"

#include <QApplication>

LongWorkProgress::LongWorkProgress(QWidget* parent, const QString& label, int64_t rows) {
    if (rows <= kShownFrom) return;
    dialog_ = std::make_unique<QProgressDialog>(label, QString::fromUtf8("Storno"), 0, 1000, parent);
    dialog_->setObjectName("progressLongWork");
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(300);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
}

WorkProgress LongWorkProgress::callback() {
    // An empty function throws when called, so the worker has to test it first.
    if (!dialog_) return {};
    return [dialog = dialog_.get()](int64_t done, int64_t total) {
        // The scale ends at 1000: 500 of 4000 rows give 125.
        dialog->setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 1000);
        // A modal progress dialog lets the user press its button between steps.
        QApplication::processEvents();
        return !dialog->wasCanceled();
    };
}
