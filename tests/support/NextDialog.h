#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "dialogs/ui/TfrmUnidlg.h"

// The steps run inside the modal loop of the dialog that shows next: one other than the dialog
// in front when they are set, and not a request's busy window, which may come and go first.
// A dialog the steps leave open is then closed without its rules, so that a failing test
// cannot hang; one that never shows fails the test after a while instead of being waited for.
template <class Dialog = TfrmUnidlg>
void whenDialogShows(QObject& timerOwner, std::type_identity_t<std::function<void(Dialog&)>> steps) {
    constexpr qint64 kPatienceMs = 20000;
    const QPointer<QWidget> inFront = QApplication::activeModalWidget();
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    auto* poll = new QTimer(&timerOwner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, inFront, waited, steps = std::move(steps)] {
        QWidget* modal = QApplication::activeModalWidget();
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(modal);
        if (!dialog || modal == inFront || qobject_cast<QProgressDialog*>(modal)) {
            if (waited->elapsed() > kPatienceMs) {
                poll->deleteLater();
                ADD_FAILURE() << "no new dialog showed";
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        steps(*dialog);
        if (dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
    poll->start(10);
}
