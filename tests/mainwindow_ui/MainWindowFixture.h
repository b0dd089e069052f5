#pragma once

#include <QApplication>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/PageOpener.h"
#include "support/ProgramFixture.h"

// A program over a private folder whose worker tasks run on Qt's event loop.
struct MainWindowFixture : ProgramFixture {
    MainWindowFixture() {
        platform.dispatcher = [](std::function<void()> task) {
            QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
        };
    }
    TNSetup& setup() { return objects->setup; }
    TNMediaList& list() { return objects->document.list; }
};

inline std::vector<std::string> captions(const FakePlatform& platform) {
    std::vector<std::string> all;
    for (const auto& m : platform.messages) all.push_back(m.caption);
    return all;
}

// Records the pages the window opens; a page's behaviour can be played by the test.
struct FakePages : PageOpener {
    bool UniDialog(const TNString& page, int32_t kind, int32_t index) override {
        opened.push_back({std::string(page.view()), kind, index});
        if (auto found = behaviour.find(std::string(page.view())); found != behaviour.end()) found->second(kind, index);
        return true;
    }
    struct Opened {
        std::string page;
        int32_t kind, index;
        friend bool operator==(const Opened&, const Opened&) = default;
    };
    std::vector<Opened> opened;
    std::map<std::string, std::function<void(int32_t kind, int32_t index)>> behaviour;
};
