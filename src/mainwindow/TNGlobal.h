#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "core/Clock.h"
#include "core/TNString.h"
#include "mainwindow/TNInformace.h"
#include "mainwindow/TNZalozky.h"
#include "mainwindow/VersionInfo.h"

// The application controller: the main window's sections and status texts, the
// information bar's queue, the program's version, and the single-word flags through which
// the workers and the user-interface thread ask each other for work.
class TNGlobal {
public:
    static constexpr int32_t kStatusTexts = 16;
    static constexpr int32_t kInfoAnimationSteps = 6;
    static constexpr int32_t kInfoBarHeight = 29;
    static constexpr int32_t kInfoBarStep = 5;
    // The online worker uploads only after the clock has counted past this since the last upload.
    static constexpr int32_t kUploadPacingReady = 14;

    explicit TNGlobal(const Clock& clock) : clock_(clock) {}

    // Sections and their status texts.
    TNZalozky Zalozky;
    // Stores the text of a section 0-15; true when it belongs to the selected section and so
    // is the one the status bar shows now. Other indexes are ignored.
    bool setStatusText(const TNString& text, int32_t section);
    // Empty for an index outside 0-15.
    TNString statusText(int32_t section) const;

    // Information bar.
    TNInformaceList Informace;
    int32_t addInformation(const TNString& title, const TNString& hint, bool unique, int32_t value, uint32_t type);
    // The notice of a newer version, queued once per run: its index, or -1 when it has
    // already been queued.
    int32_t addNewVersionNotice();
    // The slide-in: 0 idle, else the step due next.
    int32_t infoAnimationStep = 0;
    void startInfoAnimation() { infoAnimationStep = 1; }
    // One tick of the slide-in: the bar's new height, or nothing when no step is due (the
    // animation timer stops then). Six ticks bring a closed bar to its full height.
    std::optional<int32_t> slideInfoBar(int32_t height);

    // The program's name and version.
    void setVersion(const TNString& name, int32_t major, int32_t minor, const TNString& suffix);
    const VersionInfo& version() const { return version_; }
    // Window title and sidebar caption, before any user name is added.
    TNString titleCaption() const { return version_.caption(true, true); }
    // "Lumidex 1": the per-user data folder and the e-mail texts use it.
    TNString productFolderName() const { return version_.caption(false, false); }

    // Set when the main window closes; the online and search workers end their loops.
    std::atomic<bool> quit{false};

    // Requests to the online worker, which reads and clears them.
    std::atomic<bool> loginNow{true};
    std::atomic<bool> uploadRecords{false};
    std::atomic<bool> newVersionNoticeShown{false};
    std::atomic<bool> checkBirthdays{false};
    // The online worker sets it to 1 after an automatic upload; the clock counts it up.
    std::atomic<int32_t> uploadPacing{kUploadPacingReady + 1};
    void tickUploadPacing();

    // Set by a worker whose loop failed; the clock clears it and starts a new worker.
    std::atomic<bool> onlineWorkerFailed{false};
    std::atomic<bool> searchWorkerFailed{false};

    // The record editor: the kind chosen for a new record and whether the record was saved.
    int32_t chosenKind = 0;
    bool recordSaved = false;

private:
    const Clock& clock_;
    std::array<TNString, kStatusTexts> statusTexts_;
    VersionInfo version_;
};
