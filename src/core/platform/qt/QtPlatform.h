#pragma once

#include "core/platform/Platform.h"

// The platform services of the Qt program. Dialogs are modal over the active window.
class QtPlatform final : public Platform {
public:
    int messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) override;
    // A path Windows-1250 cannot hold is refused with a message and the picker shown again.
    std::optional<ChosenFile> chooseFile(const FileDialogRequest& request) override;
    void setBusy(bool busy) override;
    // Only web and mail addresses (see openableUrl); anything else is not opened.
    bool openUrl(const TNString& address) override;
    bool openFile(const std::filesystem::path& file) override;
    // Queued to the application object, so the task runs on the thread of its event loop.
    void runOnUiThread(std::function<void()> task) override;

private:
    int busyDepth_ = 0;
};
