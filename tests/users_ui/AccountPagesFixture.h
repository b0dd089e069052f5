/*
 * Lets a test open an account or catalogue page in a real dialog, drive it with typed text and
 * clicks, and learn whether it saved. The steps are armed first and run while the page is open;
 * messages and their answers go through the fake platform, and the account list is the one the
 * pages work on. File helpers read back what ended up on disk.
 */
#pragma once

#include <QTest>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/ui/CataloguePages.h"
#include "editor_ui/EditorFixture.h"
#include "users/AccountFolders.h"
#include "users/ui/UserPages.h"
#include "widgets/HoverLabel.h"

// The account and catalogue pages through the dialog host, over the fixture's data folders.
struct AccountPagesFixture : DialogFixture {
    AccountPagesFixture() {
        registerUserPages(host.pages());
        registerCataloguePages(host.pages());
        goToDataFolder(objects->locations, users(), false);
    }

    TNUzivatele& users() { return objects->users; }
    const DataLocations& locations() const { return objects->locations; }

    // Answers what add returns, which the tests then use as the account's index.
    int32_t addAccount(const char* login, const char* password = "", bool autoLogin = true) {
        return users().add(login, cz(login), password, "", false, autoLogin);
    }

    // Opens the page, runs the steps in its active window and answers whether it saved.
    bool openWith(const char* page, int32_t kind, int32_t index, std::function<void(TfrmUnidlg&)> steps) {
        // The steps must be armed before open, whose result already tells how the dialog ended.
        whenDialogShows([steps = std::move(steps)](TfrmUnidlg& dialog) {
            dialog.activateWindow();
            // Focus checks in the steps need an active window. A failed expectation is recorded,
            // but the steps still run.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
        });
        return open(page, kind, index);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform.messages) texts.push_back(m.text);
        return texts;
    }
    std::string lastMessage() const { return platform.messages.empty() ? "" : platform.messages.back().text; }
};

inline void save(TfrmUnidlg& dialog) { QTest::mouseClick(dialog.btnUlozit(), Qt::LeftButton); }

inline void clickLink(const QWidget& root, const char* name) {
    QTest::mouseClick(child<HoverLabel>(root, name), Qt::LeftButton);
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file below the folder with its bytes.
inline std::map<std::string, std::string> filesBelow(const std::filesystem::path& folder) {
    // Keyed by path, so two snapshots can be compared with == whatever order the folder is walked
    // in. A folder that cannot be opened gives an empty map.
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) files[entry.path().string()] = fileBytes(entry.path());
    return files;
}
