#pragma once

#include <cstdint>
#include <optional>

#include "core/TNString.h"
#include "online/RecordUpload.h"

// The main window as the online services see it. Called on the user-interface thread only.
class OnlineWindow {
public:
    virtual ~OnlineWindow() = default;
    // The status bar's action indicator "Přihlašuji se k serveru..." with its picture.
    virtual void showLoginProgress(bool visible) = 0;
    virtual void setConnected(bool connected) = 0;
    // The log-in timer: a new log-in is asked for 15 seconds later.
    virtual void retryLoginLater() = 0;
    // True when an update download was started now (at most once per run).
    virtual bool startUpdate(int32_t newVersion) = 0;
    // The new-version notice, queued at most once per run.
    virtual void showNewVersionNotice() = 0;
    // The news as a unique information of its own type.
    virtual void showNews(const TNString& title, const TNString& hint) = 0;
    // The address book's birthday check.
    virtual void checkBirthdays() = 0;
    // The server answered a record's upload (serverId "IDZaznamu"), or did not (nothing).
    virtual void uploadAnswered(const PendingUpload& upload, std::optional<int32_t> serverId) = 0;
};
