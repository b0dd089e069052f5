/*
 * Connects the online worker, the upload queue and the update download to the main window. start()
 * creates the worker, and tick() replaces it after a failure and offers it the next upload.
 * startUpdate() runs the download on its own thread, which posts its outcome back to the
 * user-interface thread. stop() ends both before it installs what was staged.
 */
#include "online/ui/OnlineLink.h"

#include <QAction>
#include <QApplication>

#include "core/AppIdentity.h"
#include "core/Cp1250.h"
#include "mainwindow/ui/MainActions.h"
#include "mainwindow/ui/MainStatusBar.h"
#include "mainwindow/ui/TfrmMain.h"
#include "online/UpdateCheck.h"
#include "online/UpdateFiles.h"

namespace {
// The picture of the action indicator while the program logs in.
constexpr int32_t kLoginImage = 0;
}  // namespace

OnlineLink::OnlineLink(TfrmMain& window, ProgramObjects& objects, HttpClient& http)
    : window_(window),
      o_(objects),
      http_(http),
      results_(std::make_shared<OnlineResults>(o_.setup, o_.users, *this)),
      uploads_(o_.document, o_.setup, o_.clock) {}

// Both threads use members of this object, so they have to end before the members are destroyed.
OnlineLink::~OnlineLink() { stopWorkers(); }

void OnlineLink::createWorker() {
    TNGlobal& g = o_.global;
    worker_ = std::make_unique<OnlineWorker>(
        http_, o_.platform, OnlineFlags{g.quit, g.loginNow, g.uploadRecords, g.checkBirthdays, g.onlineWorkerFailed},
        OnlineResults::start(o_.setup, o_.users), results_);
}

void OnlineLink::start() {
    if (!worker_ && !o_.global.quit) createWorker();
}

void OnlineLink::tick() {
    if (!worker_ || o_.global.quit) return;
    // exchange() reads and clears the flag in one step, so one failure leads to one restart.
    if (o_.global.onlineWorkerFailed.exchange(false)) {
        worker_.reset();
        // An upload the old worker had is not answered any more.
        uploads_.forgetOutstanding();
        // The pause before an upload starts over, and no upload is offered in this tick.
        o_.global.uploadPacing = 1;
        createWorker();
        return;
    }
    // The page "Proxy" may have changed the proxy since.
    worker_->setConnectionSettings(ServerConnectionSettings::fromSetup(o_.setup));
    offerUpload();
}

// After an accepted log-in, one record at a time, paced by the clock.
void OnlineLink::offerUpload() {
    if (!o_.global.uploadRecords) return;
    if (!uploads_.consentGiven()) {
        askUploadConsentOnce();
        return;
    }
    if (std::optional<PendingUpload> upload = uploads_.next(o_.global.uploadPacing, o_.users.installationId()))
        worker_->startUpload(std::move(*upload));
}

// Asked when a record is first ready to go, and not over another dialog.
void OnlineLink::askUploadConsentOnce() {
    // recordWaiting() comes last because it has to hold the records; the cheaper tests usually
    // settle the matter first.
    if (askingConsent_ || o_.setup.getFlag(upload_consent::kAskedSetting) || QApplication::activeModalWidget() ||
        !uploads_.recordWaiting())
        return;
    // The message box runs its own event loop, in which tick() can arrive again. The mark keeps a
    // second question from opening.
    askingConsent_ = true;
    const int answer = o_.platform.messageBox(upload_consent::question(), cz("Odesílání záznamů"),
                                              Platform::Buttons::YesNo, Platform::Icon::Question);
    askingConsent_ = false;
    // Stored whatever the answer was, so a "No" is not asked about again. The consent itself can
    // still be changed by its own setting.
    o_.setup.setInt(upload_consent::kAskedSetting, 1, setupType::Flag);
    o_.setup.setInt(upload_consent::kSetting, answer == Platform::kYes ? 1 : 0, setupType::Flag);
    window_.actions().odesilatZaznamy->setChecked(uploads_.consentGiven());
}

void OnlineLink::uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) {
    // The list is rebuilt only when storing the answer changed a record.
    if (uploads_.answered(upload, serverId, o_.global.uploadPacing)) window_.rebuildHeaderAndList();
}

void OnlineLink::stopWorkers() {
    worker_.reset();
    // The update thread watches o_.global.quit and no stop token, so this waits until quit is set
    // or the download ends by itself.
    if (update_.joinable()) update_.join();
}

void OnlineLink::stop() {
    // The download must have ended before the installation reads the staged files.
    stopWorkers();
    // A repeated call doesn't install a second time.
    if (stopped_) return;
    stopped_ = true;
    update::installStaged(o_.common.programFolder(), update::makersPublicKey(), app::kVersionNumber);
}

void OnlineLink::showLoginProgress(bool visible) {
    if (visible)
        window_.statusPanels().setActionIndicator(cz("Přihlašuji se k serveru..."), true, kLoginImage);
    else
        window_.statusPanels().setActionIndicator(TNString(), false, -1);
}

void OnlineLink::setConnected(bool connected) { window_.statusPanels().setOnlineIndicator(connected, true); }

void OnlineLink::retryLoginLater() { window_.startLoginTimer(); }

// A system-wide installation is updated by the system's packages: the user is only told.
bool OnlineLink::startUpdate(int32_t) {
    // The mark is not reset when a download ends, so a failed one isn't tried again in this run.
    // False tells the caller that no download was started.
    if (updateStarted_ || o_.global.quit || !updateFiles::programFolderWritable(o_.common.programFolder()))
        return false;
    updateStarted_ = true;
    window_.statusPanels().setUpdateMarkerVisible(true);
    // The settings are copied here, on the calling thread, so the update thread doesn't read the
    // setup while it may be changing.
    update_ = std::jthread([this, settings = ServerConnectionSettings::fromSetup(o_.setup)] { runUpdate(settings); });
    return true;
}

void OnlineLink::runUpdate(ServerConnectionSettings settings) {
    std::atomic<bool>& quit = o_.global.quit;
    // The same quit flag goes to the channel and to checkAndDownload(), so both a running request
    // and the steps between can stop early.
    ServerChannel channel(http_, std::move(settings), [&quit] { return quit.load(); });
    const update::Outcome outcome =
        update::checkAndDownload(channel, o_.common.programFolder(), update::makersPublicKey(), app::kVersionNumber,
                                 [&quit] { return quit.load(); });
    // Posted through the results' lifetime: nothing runs once the link has gone.
    const std::weak_ptr<OnlineResults> alive = results_;
    // Widgets may be used only on the user-interface thread. The outcome is captured by value
    // because this function may have returned by the time the callback runs.
    o_.platform.runOnUiThread([this, alive, outcome] {
        if (!alive.lock()) return;
        // Hidden for every outcome; those other than an error or a complete download show nothing
        // more.
        window_.statusPanels().setUpdateMarkerVisible(false);
        if (outcome.kind == update::Outcome::ServerError) {
            o_.platform.messageBox(outcome.message, cz("Chyba Automatické aktualizace"), Platform::Buttons::Ok,
                                   Platform::Icon::Error);
        } else if (outcome.kind == update::Outcome::Downloaded) {
            const int32_t index = o_.global.addInformation(
                cz("Byla stažena data pro aktualizaci aplikace. Při ukončení bude program aktualizován."),
                cz("Kliknutím získáte více informací."), true, 0, TNInformace::UpdateDownloaded);
            if (index >= 0) window_.showInformation(index);
        }
    });
}

void OnlineLink::showNewVersionNotice() {
    const int32_t index = o_.global.addNewVersionNotice();
    // A negative index means there is no entry to show.
    if (index >= 0) window_.showInformation(index);
}

void OnlineLink::showNews(const TNString& title, const TNString& hint) {
    const int32_t index = o_.global.addInformation(title, hint, true, 0, TNInformace::News);
    if (index >= 0) window_.showInformation(index);
}

void OnlineLink::checkBirthdays() {
    // Calling an empty std::function would throw, and the check is empty until setBirthdayCheck()
    // has been called.
    if (birthdayCheck_) birthdayCheck_();
}
