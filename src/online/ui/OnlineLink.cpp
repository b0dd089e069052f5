#include "online/ui/OnlineLink.h"

#include "core/Cp1250.h"
#include "mainwindow/ui/MainStatusBar.h"
#include "mainwindow/ui/TfrmMain.h"

namespace {
// The picture of the action indicator while the program logs in.
constexpr int32_t kLoginImage = 0;
}  // namespace

OnlineLink::OnlineLink(TfrmMain& window, ProgramObjects& objects, HttpClient& http)
    : window_(window), o_(objects), http_(http), results_(std::make_shared<OnlineResults>(o_.setup, o_.users, *this)) {}

OnlineLink::~OnlineLink() { stop(); }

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
    if (o_.global.onlineWorkerFailed.exchange(false)) {
        worker_.reset();
        createWorker();
        return;
    }
    // The page "Proxy" may have changed the proxy since.
    worker_->setConnectionSettings(ServerConnectionSettings::fromSetup(o_.setup));
}

void OnlineLink::stop() { worker_.reset(); }

void OnlineLink::showLoginProgress(bool visible) {
    if (visible)
        window_.statusPanels().setActionIndicator(cz("Přihlašuji se k serveru..."), true, kLoginImage);
    else
        window_.statusPanels().setActionIndicator(TNString(), false, -1);
}

void OnlineLink::setConnected(bool connected) { window_.statusPanels().setOnlineIndicator(connected, true); }

void OnlineLink::retryLoginLater() { window_.startLoginTimer(); }

// The download of updates is not part of the program yet: the user is told instead.
bool OnlineLink::startUpdate(int32_t) { return false; }

void OnlineLink::showNewVersionNotice() {
    const int32_t index = o_.global.addNewVersionNotice();
    if (index >= 0) window_.showInformation(index);
}

void OnlineLink::showNews(const TNString& title, const TNString& hint) {
    const int32_t index = o_.global.addInformation(title, hint, true, 0, TNInformace::News);
    if (index >= 0) window_.showInformation(index);
}

void OnlineLink::checkBirthdays() {
    if (birthdayCheck_) birthdayCheck_();
}
