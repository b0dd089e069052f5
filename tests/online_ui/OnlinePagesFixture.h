#pragma once

#include <QPlainTextEdit>
#include <map>
#include <string>

#include "editor_ui/EditorFixture.h"
#include "online/CurlHttpClient.h"
#include "online/ui/OnlinePages.h"
#include "support/KeepPicture.h"
#include "support/LoopbackServer.h"

// The record editor and the online pages against a server on 127.0.0.1 that answers each
// script with its body.
struct OnlinePagesFixture : EditorFixture {
    static constexpr const char* kAppPath = "/produkty/software/lumidex/app/";

    OnlinePagesFixture() {
        registerRecordEditorPages(host.pages(), &autoFill);
        registerOnlinePages(host.pages(), http, autoFill);
        objects->setup.setText("AdresaServeru", TNString(server.address()), setupType::Text);
        objects->users.setInstallationId(57);
        server.setHandler([this](const httplib::Request& request, httplib::Response& response) {
            const auto it = bodies.find(request.path.substr(request.path.rfind('/') + 1));
            if (it != bodies.end()) response.set_content(it->second, "text/plain");
        });
    }

    // The steps run on the next dialog once it is the active window, where focus moves.
    void whenActiveDialogShows(std::function<void(TfrmUnidlg&)> steps) {
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
    }

    std::vector<std::string> targetsOf(const std::string& script) const {
        std::vector<std::string> targets;
        for (const auto& seen : server.seen())
            if (seen.path == kAppPath + script) targets.push_back(seen.target.substr(std::string(kAppPath).size()));
        return targets;
    }

    std::map<std::string, std::string> bodies;  // read by the server thread while the test waits
    LoopbackServer server;
    CurlHttpClient http;
    AutoFillService autoFill{http};
};
