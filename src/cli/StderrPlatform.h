#pragma once

#include "core/platform/Platform.h"

// Message boxes of the model become lines on stderr; questions get the cautious answer
// (No, or Cancel where offered) and file pickers count as cancelled, as nobody is there
// to answer them.
class StderrPlatform final : public Platform {
public:
    int messageBox(const TNString& text, const TNString& caption, Buttons buttons, Icon icon) override;
    std::optional<ChosenFile> chooseFile(const FileDialogRequest&) override { return std::nullopt; }
};
