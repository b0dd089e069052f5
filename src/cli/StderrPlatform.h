#pragma once

#include "core/platform/Platform.h"

// Message boxes of the model become lines on stderr; questions get the cautious answer
// (No, or Cancel where offered) and file pickers count as cancelled, as nobody is there
// to answer them. The tool has no event loop: work for the user-interface thread runs at once.
class StderrPlatform final : public Platform {
public:
    int messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) override;
    std::optional<ChosenFile> chooseFile(const FileDialogRequest&) override { return std::nullopt; }
    void setBusy(bool) override {}
    bool openUrl(const TNString&) override { return false; }
    bool openFile(const std::filesystem::path&) override { return false; }
    void runOnUiThread(std::function<void()> task) override { task(); }
};
