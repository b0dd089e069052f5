/*
 * Keeps the status text of each section, queues information bar messages and advances two small
 * counters, one for the bar's slide-in and one for the pause between uploads. The counters move
 * only when their tick functions are called.
 */
#include "mainwindow/TNGlobal.h"

#include <algorithm>

#include "core/Cp1250.h"

bool TNGlobal::setStatusText(const TNString& text, int32_t section) {
    if (section < 0 || section >= kStatusTexts) return false;
    statusTexts_[static_cast<size_t>(section)] = text;
    return section == Zalozky.selected;
}

TNString TNGlobal::statusText(int32_t section) const {
    if (section < 0 || section >= kStatusTexts) return {};
    return statusTexts_[static_cast<size_t>(section)];
}

int32_t TNGlobal::addInformation(const TNString& title, const TNString& hint, bool unique, int32_t value,
                                 uint32_t type) {
    return Informace.add(type, value, title, hint, unique, clock_.now().unixSeconds);
}

int32_t TNGlobal::addNewVersionNotice() {
    // The exchange sets the flag and reads its old value in one step, so of several callers only
    // the first queues the notice.
    if (newVersionNoticeShown.exchange(true)) return -1;
    return addInformation(cz("Na internetu je pro Vás zdarma k dispozici aktualizace aplikace. Stahujte ZDE."),
                          cz("Kliknutím otevřete domovskou www stránku programu"), true, 0, TNInformace::NewVersion);
}

// From height 0, steps 1 to 6 give 5, 10, 15, 20, 25 and 29, the last cut from 30; the step then
// returns to 0.
std::optional<int32_t> TNGlobal::slideInfoBar(int32_t height) {
    if (infoAnimationStep < 1 || infoAnimationStep > kInfoAnimationSteps) return std::nullopt;
    infoAnimationStep = infoAnimationStep == kInfoAnimationSteps ? 0 : infoAnimationStep + 1;
    return std::min(height + kInfoBarStep, kInfoBarHeight);
}

void TNGlobal::setVersion(const TNString& name, int32_t major, int32_t minor, const TNString& suffix) {
    version_ = {name, major, minor, suffix};
}

// Counts 1 up to 15 and stays there, one past kUploadPacingReady; 0 is not counted.
void TNGlobal::tickUploadPacing() {
    int32_t value = uploadPacing.load();
    // A worker that reset the counter meanwhile wins.
    if (value >= 1 && value <= kUploadPacingReady) uploadPacing.compare_exchange_strong(value, value + 1);
}
