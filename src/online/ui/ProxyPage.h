#pragma once

#include <optional>
#include <string>

#include "dialogs/ui/DialogPage.h"
#include "online/HttpClient.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Proxy": the proxy the program's requests go through, its test and its detection from
// the system's settings.
class ProxyPage : public DialogPage {
    Q_OBJECT
public:
    ProxyPage(PageContext& context, HttpClient& http);

    void activate() override;
    bool save() override;

private:
    void followTicks();
    ProxySettings pageProxy() const;
    // The server address on the page (the maker's when empty); nothing when it is not acceptable.
    std::optional<std::string> pageServer() const;
    bool refuseServer();
    void testConnection();
    void detect();
    bool refuse(QLineEdit* edit, const char* caption);

    HttpClient& http_;
    QLineEdit* editServer_;
    QCheckBox* checkPouzivat_;
    QLineEdit* editHost_;
    QLineEdit* editPort_;
    QCheckBox* checkOverovat_;
    QLineEdit* editUser_;
    QLineEdit* editHeslo_;
    QPushButton* btnOverit_;
    QPushButton* btnZjistit_;
    bool passwordEdited_ = false;
};
