#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "core/platform/Platform.h"

// Records every message box (texts in UTF-8, for readable assertions) and answers
// with queued results; Ok when nothing is queued.
class FakePlatform : public Platform {
public:
    struct Message {
        std::string text, caption;
        Buttons buttons;
        Icon icon;
    };

    int messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) override {
        messages.push_back({cp1250::toUtf8(text), cp1250::toUtf8(caption), buttons, icon});
        if (answers.empty()) return kOk;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }

    // Records the request and answers with the next queued file; cancels when none is queued.
    std::optional<ChosenFile> chooseFile(const FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (chosenFiles.empty()) return std::nullopt;
        ChosenFile chosen = chosenFiles.front();
        chosenFiles.pop_front();
        return chosen;
    }

    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

    bool openUrl(const TNString& address) override {
        openedUrls.push_back(cp1250::toUtf8(address));
        return true;
    }

    bool openFile(const std::filesystem::path& file) override {
        openedFiles.push_back(file);
        return true;
    }

    // Queued until runPosted(), unless a test routes them elsewhere (a GUI test posts them
    // to Qt's event loop).
    void runOnUiThread(std::function<void()> task) override {
        if (dispatcher) {
            dispatcher(std::move(task));
            return;
        }
        const std::lock_guard lock(postedMutex);
        posted.push_back(std::move(task));
    }
    void runPosted() {
        std::deque<std::function<void()>> tasks;
        {
            const std::lock_guard lock(postedMutex);
            tasks.swap(posted);
        }
        for (auto& task : tasks) task();
    }

    std::vector<Message> messages;
    int busyDepth = 0;
    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> openedFiles;
    std::function<void(std::function<void()>)> dispatcher;
    std::mutex postedMutex;
    std::deque<std::function<void()>> posted;
    std::deque<int> answers;
    std::vector<FileDialogRequest> dialogs;
    std::deque<ChosenFile> chosenFiles;
};
