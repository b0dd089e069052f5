/*
 * Runs dialog pages as a stack of modal windows: an opening takes the next free slot, builds and
 * prepares the dialog, blocks in its exec() and frees the slot before returning. A page that opens
 * another meanwhile re-enters the same method one level higher, so openings unwind in reverse
 * order. A refused opening, a failed preparation and a close without saving all come back as
 * false.
 */
#include "dialogs/ui/DialogHost.h"

#include <memory>
#include <optional>

#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"

DialogHost::DialogHost(QWidget& mainWindow, ProgramObjects& objects) : mainWindow_(mainWindow), objects_(objects) {}

DialogHost::~DialogHost() = default;

void DialogHost::loginAbandoned() {
    if (loginAbandoned_) loginAbandoned_();
}

TfrmUnidlg* DialogHost::dialogAt(int32_t level) const {
    return level >= 0 && level < count_ ? slots_[static_cast<size_t>(level)] : nullptr;
}

bool DialogHost::UniDialog(const TNString& page, int32_t kind, int32_t index) {
    Platform& platform = objects_.platform;
    std::optional<BusyCursor> busy(std::in_place, platform);
    if (count_ >= dialog_rules::kMaxOpenDialogs) {
        busy.reset();
        platform.messageBox(dialog_rules::openRefusedText(), dialog_rules::errorTitle(), Platform::Buttons::Ok,
                            Platform::Icon::Error);
        return false;
    }

    // Counted before preparation, so an opening made from inside it takes the next slot. With one
    // dialog open, the new one gets level 1 and the dialog in slot 0 as its parent.
    const int32_t level = count_++;
    QWidget* below = level == 0 ? &mainWindow_ : static_cast<QWidget*>(slots_[static_cast<size_t>(level - 1)]);
    auto dialog = std::make_unique<TfrmUnidlg>(*this, objects_, level, page, kind, index, below);
    slots_[static_cast<size_t>(level)] = dialog.get();

    bool saved = false;
    const bool prepared = dialog->AktivujDialog(pages_, mainWindow_.frameGeometry());
    busy.reset();
    if (prepared) {
        dialog->exec();
        saved = dialog->saved();
    } else {
        platform.messageBox(dialog_rules::preparationFailedText(), dialog_rules::errorTitle(), Platform::Buttons::Ok,
                            Platform::Icon::Error);
    }

    dialog.reset();
    slots_[static_cast<size_t>(level)] = nullptr;
    --count_;
    (count_ == 0 ? &mainWindow_ : static_cast<QWidget*>(slots_[static_cast<size_t>(count_ - 1)]))->activateWindow();
    return saved;
}
