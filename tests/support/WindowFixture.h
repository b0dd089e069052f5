#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "dialogs/ui/DialogHost.h"
#include "mainwindow/ui/TfrmMain.h"
#include "support/ProgramFixture.h"

// The main window over the program's objects with the real dialog host, as the program
// wires them.
struct WindowFixture : ProgramFixture {
    ~WindowFixture() {
        if (window) window->setPageOpener(nullptr);
        host.reset();
    }

    // `wire` registers the pages and connects the commands the test needs; the window is not
    // shown yet.
    void makeWindow(const std::function<void(DialogHost&)>& wire) {
        window = std::make_unique<TfrmMain>(*objects);
        host = std::make_unique<DialogHost>(*window, *objects);
        wire(*host);
        window->setPageOpener(host.get());
    }

    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<DialogHost> host;
    QObject timerOwner;  // the owner of the timers that answer dialogs
};
