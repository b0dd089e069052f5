#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "core/TNString.h"
#include "dialogs/DialogRules.h"
#include "dialogs/ui/PageRegistry.h"
#include "mainwindow/PageOpener.h"

struct ProgramObjects;
class TfrmUnidlg;

// Opens dialog pages by name for one main window: modal, one on top of the other, at most
// `dialog_rules::kMaxOpenDialogs` deep. Register the pages in `pages()` before opening any.
class DialogHost final : public PageOpener {
public:
    DialogHost(QWidget& mainWindow, ProgramObjects& objects);
    ~DialogHost();
    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    PageRegistry& pages() { return pages_; }

    // Shows the page modally and returns when it has closed: true when it closed by saving.
    // A refused opening or a page that cannot be prepared shows its error box.
    bool UniDialog(const TNString& page, int32_t kind, int32_t index) override;

    // Called when the log-in page closes without a log-in; the main window ends the program.
    void setLoginAbandonedHook(std::function<void()> hook) { loginAbandoned_ = std::move(hook); }
    void loginAbandoned();

    int32_t openCount() const { return count_; }
    // The open dialog at that nesting level, or null.
    TfrmUnidlg* dialogAt(int32_t level) const;

private:
    QWidget& mainWindow_;
    ProgramObjects& objects_;
    PageRegistry pages_;
    std::function<void()> loginAbandoned_;
    std::array<TfrmUnidlg*, dialog_rules::kMaxOpenDialogs> slots_{};
    int32_t count_ = 0;
};
