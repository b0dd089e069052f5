#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

#include "dialogs/ui/TfrmUnidlg.h"

// The steps run on the modal dialog that shows next, inside its modal loop; one they leave
// open is then closed without its rules, so that a failing test cannot hang.
// A request's busy window may show first: the steps then wait for the dialog after it.
template <class Dialog = TfrmUnidlg>
void whenDialogShows(QObject& timerOwner, std::type_identity_t<std::function<void(Dialog&)>> steps, int delay = 0) {
    QTimer::singleShot(delay, &timerOwner, [&timerOwner, steps = std::move(steps)]() mutable {
        QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog && qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            whenDialogShows<Dialog>(timerOwner, std::move(steps), 10);
            return;
        }
        if (!dialog) {
            ADD_FAILURE() << "no dialog is showing";
            return;
        }
        steps(*dialog);
        if (dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
}
