#pragma once

#include <optional>

#include "core/TNString.h"
#include "core/platform/FileDialog.h"

// What the model needs of the windowing system. The Qt program implements it; tests use a
// fake that records every message and answers with prepared results.
class Platform {
public:
    // Results as the program has always tested them.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { None, Error, Warning, Question, Information };

    virtual ~Platform() = default;

    // Texts are Windows-1250, like every text of the program.
    virtual int messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) = 0;

    // Nothing when the user cancelled.
    virtual std::optional<ChosenFile> chooseFile(const FileDialogRequest& request) = 0;

    void showError(const TNString& text) { messageBox(text, "Chyba", Buttons::Ok, Icon::Error); }
};
