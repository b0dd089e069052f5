/*
 * Takes the online worker's findings and spreads them over the settings, the users file and the
 * window. A finished log-in updates the connection state, may start an update or show a notice,
 * and stores whichever news fields came. A concluded proxy detection is remembered in the
 * settings, and start() reads that mark back when it gathers the worker's starting values, so the
 * detection is not repeated.
 */
#include "online/OnlineResults.h"

#include "core/AppIdentity.h"

namespace {

// The server's texts are kept whole: a text too long for the setting's usual type is
// stored with a wider one.
uint8_t typeHolding(const TNString& text, uint8_t type) {
    // The second test looks at the type the first may have widened: 300 characters turn ShortText
    // into Text, and 70000 go on to LongText.
    if (type == setupType::ShortText && text.length() > 0xFF) type = setupType::Text;
    if (type == setupType::Text && text.length() > 0xFFFF) type = setupType::LongText;
    return type;
}

}  // namespace

void OnlineResults::loginStarted() { window_.showLoginProgress(true); }

void OnlineResults::loginFinished(const LoginAnswer& answer, bool retry) {
    // An answer that refuses the log-in is still used: its version, homepage and news are stored,
    // and only the connected state differs.
    if (answer.answered) {
        window_.setConnected(answer.accepted);
        if (answer.installationId) users_.setInstallationId(*answer.installationId);
        // An equal version number counts as up to date. The notice is shown when automatic updates
        // are off or when startUpdate did not start one.
        if (answer.newestVersion && *answer.newestVersion > app::kVersionNumber) {
            const bool started =
                setup_.getFlag("PovolitAutomatickouAktualizaci") && window_.startUpdate(*answer.newestVersion);
            if (!started) window_.showNewVersionNotice();
        }
        if (answer.homepage) setup_.setText("Homepage", *answer.homepage, setupType::LongText);
        storeNews(answer.news);
    } else {
        window_.setConnected(false);
    }
    window_.showLoginProgress(false);
    // Comes after the progress display is hidden, so the indicator is not left on while waiting
    // for the next attempt.
    if (retry) window_.retryLoginLater();
}

// Each field is stored by itself, so one that did not come keeps its earlier value. The window
// dereferences title and text, so complete() has to imply that both are there.
void OnlineResults::storeNews(const NewsAnswer& news) {
    if (news.id) setup_.setInt("Novinky_ID", *news.id, setupType::LargeInt);
    if (news.time) setup_.setInt("Novinky_Cas", *news.time, setupType::LargeInt);
    if (news.title) setup_.setText("Novinky_Nadpis", *news.title, typeHolding(*news.title, setupType::ShortText));
    if (news.text) setup_.setText("Novinky_Text", *news.text, typeHolding(*news.text, setupType::Text));
    if (news.link) setup_.setText("Novinky_Odkaz", *news.link, typeHolding(*news.link, setupType::Text));
    if (news.complete()) window_.showNews(*news.title, *news.text);
}

void OnlineResults::proxyDetected(const ProxyDetection& detection) {
    storeProxyDetection(setup_, detection, true);
    if (detection.concluded()) setup_.setInt("Proxy_AutomatickyZjisteno", 1, setupType::Flag);
}

OnlineStart OnlineResults::start(const TNSetup& setup, const TNUzivatele& users) {
    OnlineStart s;
    s.connection = ServerConnectionSettings::fromSetup(setup);
    s.identity = {users.installationId(), setup.getInt("Novinky_ID"), setup.getInt("Novinky_Cas")};
    s.proxyDetectionConcluded = setup.getFlag("Proxy_AutomatickyZjisteno");
    return s;
}
