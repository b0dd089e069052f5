#pragma once

#include <deque>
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

    std::vector<Message> messages;
    std::deque<int> answers;
    std::vector<FileDialogRequest> dialogs;
    std::deque<ChosenFile> chosenFiles;
};
