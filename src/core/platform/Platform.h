#pragma once

#include <filesystem>
#include <functional>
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

    // The wait cursor while long work runs; calls nest.
    virtual void setBusy(bool busy) = 0;

    // Opens a web or mailto address with the user's default handler; false when nothing could.
    virtual bool openUrl(const TNString& address) = 0;

    // Opens a local file with the user's default program for its type; false when nothing could.
    virtual bool openFile(const std::filesystem::path& file) = 0;

    // Runs the task on the user-interface thread, later; callable from any thread.
    virtual void runOnUiThread(std::function<void()> task) = 0;

    void showError(const TNString& text) { messageBox(text, "Chyba", Buttons::Ok, Icon::Error); }
};

// The wait cursor for the lifetime of a scope.
class BusyCursor {
public:
    explicit BusyCursor(Platform& platform, bool busy = true) : platform_(busy ? &platform : nullptr) {
        if (platform_) platform_->setBusy(true);
    }
    ~BusyCursor() {
        if (platform_) platform_->setBusy(false);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Platform* platform_;
};
