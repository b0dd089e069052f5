/*
 * Edits the server address and the proxy settings and lets the user try them before they are
 * stored. activate fills the fields from the setup, followTicks disables those that do not apply,
 * and save checks the fields and writes them back. testConnection and detect take the server
 * address from the page, not from the setup, and run their requests through runPageRequest, so a
 * cancelled one ends without a message. detect puts the proxy it finds into the fields, where the
 * user can still change it before saving.
 */
#include "online/ui/ProxyPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "online/ProxyDetection.h"
#include "online/ServerAddress.h"
#include "online/ui/PageRequest.h"
#include "users/RegistryValues.h"

namespace {

constexpr int kPageWidth = 420;

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

ProxyPage::ProxyPage(PageContext& context, HttpClient& http)
    : DialogPage(context),
      http_(http),
      editServer_(new QLineEdit(this)),
      checkPouzivat_(new QCheckBox(u("Používat Proxy server"), this)),
      editHost_(new QLineEdit(this)),
      editPort_(new QLineEdit(this)),
      checkOverovat_(new QCheckBox(u("Používat ověření uživatele"), this)),
      editUser_(new QLineEdit(this)),
      editHeslo_(new QLineEdit(this)),
      btnOverit_(new QPushButton(u("Ověřit správnost nastavení připojení"), this)),
      btnZjistit_(new QPushButton(u("Zjistit nastavení proxy serveru automaticky"), this)) {
    editServer_->setObjectName("edit24Server");
    // An empty field shows the address that pageServer falls back to.
    editServer_->setPlaceholderText(QString::fromStdString(serverAddress::defaultAddress()));
    // Two fields share the caption "Adresa serveru"; a screen reader tells them apart.
    editServer_->setAccessibleName(u("Adresa serveru programu"));
    editHost_->setAccessibleName(u("Adresa proxy serveru"));
    checkPouzivat_->setObjectName("check24Pouzivat");
    editHost_->setObjectName("edit24Host");
    editPort_->setObjectName("edit24Port");
    checkOverovat_->setObjectName("check24Overovat");
    editUser_->setObjectName("edit24User");
    editHeslo_->setObjectName("edit24Heslo");
    editHeslo_->setEchoMode(QLineEdit::Password);
    btnOverit_->setObjectName("btn24Overit");
    btnZjistit_->setObjectName("btn24Zjistit");

    QVBoxLayout* column = page_layout::column(this);
    column->addWidget(new QLabel(u("Server programu (prázdné pole: server výrobce):"), this));
    auto* own = new QFormLayout;
    own->setContentsMargins(20, 0, 0, 0);
    own->addRow(u("Adresa serveru:"), editServer_);
    column->addLayout(own);
    column->addSpacing(8);
    column->addWidget(checkPouzivat_);
    auto* server = new QFormLayout;
    server->setContentsMargins(20, 0, 0, 0);
    server->addRow(u("Adresa serveru:"), editHost_);
    server->addRow(u("Port:"), editPort_);
    column->addLayout(server);
    column->addWidget(checkOverovat_);
    auto* user = new QFormLayout;
    user->setContentsMargins(20, 0, 0, 0);
    user->addRow(u("Uživatelské jméno:"), editUser_);
    user->addRow(u("Heslo:"), editHeslo_);
    column->addLayout(user);
    column->addSpacing(8);
    column->addWidget(new QLabel(u("Ověření nastavení připojení:"), this));
    column->addWidget(btnOverit_);
    column->addWidget(btnZjistit_);
    // The height comes from the column's size hint, so this has to stay below the last addWidget.
    setFixedSize(kPageWidth, column->sizeHint().height());

    connect(checkPouzivat_, &QCheckBox::toggled, this, &ProxyPage::followTicks);
    connect(checkOverovat_, &QCheckBox::toggled, this, &ProxyPage::followTicks);
    // textEdited fires for the user's typing but not for setText, so filling the field in activate
    // does not mark the password as changed.
    connect(editHeslo_, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
    connect(btnOverit_, &QPushButton::clicked, this, &ProxyPage::testConnection);
    connect(btnZjistit_, &QPushButton::clicked, this, &ProxyPage::detect);
}

void ProxyPage::activate() {
    const TNSetup& setup = context().objects.setup;
    editServer_->setText(toQString(setup.getText(serverAddress::kSetting)));
    checkPouzivat_->setChecked(setup.getFlag("Proxy_Pouzivat"));
    editHost_->setText(toQString(setup.getText("Proxy_Host")));
    editPort_->setText(toQString(setup.getText("Proxy_Port")));
    checkOverovat_->setChecked(setup.getFlag("Proxy_Overovat"));
    editUser_->setText(toQString(setup.getText("Proxy_User")));
    editHeslo_->setText(toQString(setup.secret("Proxy_Pass")));
    // toggled fires only when a tick changes; with both boxes still unticked after loading,
    // nothing else would disable the fields, which are created enabled.
    followTicks();
    checkPouzivat_->setFocus();
}

// The user name and password need both ticks: with the proxy unticked they are disabled even if
// the authentication box is ticked. Disabling leaves the texts in place, and save stores the host,
// port and user name whatever the ticks say.
void ProxyPage::followTicks() {
    const bool proxy = checkPouzivat_->isChecked();
    const bool user = proxy && checkOverovat_->isChecked();
    editHost_->setEnabled(proxy);
    editPort_->setEnabled(proxy);
    checkOverovat_->setEnabled(proxy);
    editUser_->setEnabled(user);
    editHeslo_->setEnabled(user);
}

// Takes the fields as they stand, saved or not. A user name or password with a character outside
// Windows-1250 becomes an empty string here, where save refuses it instead.
ProxySettings ProxyPage::pageProxy() const {
    ProxySettings p;
    p.use = checkPouzivat_->isChecked();
    p.host = editHost_->text().trimmed().toStdString();
    p.port = editPort_->text().trimmed().toStdString();
    p.authenticate = checkOverovat_->isChecked();
    p.user = fromQString(editUser_->text()).value_or(TNString()).view();
    p.password = fromQString(editHeslo_->text()).value_or(TNString()).view();
    return p;
}

// Surrounding spaces go first, then the slashes at the end: "host/path//" becomes "host/path". The
// test for an empty address follows the loop, so a field holding just "/" also means the default
// address.
std::optional<std::string> ProxyPage::pageServer() const {
    std::string address = editServer_->text().trimmed().toStdString();
    while (address.ends_with('/')) address.pop_back();
    if (address.empty()) return serverAddress::defaultAddress();
    if (!serverAddress::acceptable(address)) return std::nullopt;
    return address;
}

// The result is always false, which save passes on as its own; testConnection and detect call this
// for the message and the focus alone.
bool ProxyPage::refuseServer() {
    context().objects.platform.showError(
        cz("Adresa serveru musí začínat https:// (jen server na tomto počítači může mít adresu http://) a nesmí "
           "obsahovat mezery, jméno uživatele ani otazník.\nOpravte prosím adresu, nebo pole vymažte, aby "
           "program používal server výrobce."));
    editServer_->setFocus();
    return false;
}

void ProxyPage::testConnection() {
    Platform& platform = context().objects.platform;
    const std::optional<std::string> address = pageServer();
    if (!address) {
        refuseServer();
        return;
    }
    // The lambda below captures this and the other locals by reference. That works because
    // runPageRequest joins its thread before it returns, and for the same reason working can be
    // read afterwards without a lock.
    const std::string& server = *address;
    const ProxySettings proxy = pageProxy();
    bool working = false;
    if (!runPageRequest(this, u("Ověřuje se spojení se serverem..."), [&](const std::function<bool()>& cancelled) {
            working = proxyTest(http_, server, proxy, cancelled);
        }))
        return;
    if (working)
        platform.messageBox(cz("Spojení proběhlo úspěšně.\nUložte nastavení proxy serveru a pokračujte v práci."),
                            cz("Úspěšné spojení"), Platform::Buttons::Ok, Platform::Icon::Information);
    else
        platform.showError(
            cz("Spojení se serverem se nepodařilo navázat.\nOvěřte, zda je počítač skutečně připojen k internetu, "
               "případně změňte nastavení proxy serveru."));
}

void ProxyPage::detect() {
    ProgramObjects& o = context().objects;
    const std::optional<std::string> address = pageServer();
    if (!address) {
        refuseServer();
        return;
    }
    const std::string& server = *address;
    const std::optional<FoundProxy> system = proxyFromEnvironment();
    ProxyDetection detection;
    if (!runPageRequest(this, u("Zjišťuje se nastavení proxy serveru..."), [&](const std::function<bool()>& cancelled) {
            detection = detectProxy(http_, server, true, system, cancelled);
        }))
        return;
    // This comes before the fields are filled, because the host and port are read back from the
    // Docasne_ settings below. A cancelled detection has already returned and stores nothing.
    storeProxyDetection(o.setup, detection, false);
    if (detection.result == ProxyDetection::Found || detection.result == ProxyDetection::FoundWorking) {
        checkPouzivat_->setChecked(true);
        // The detection fills in a host and a port but no user name or password, so authentication
        // is switched off.
        checkOverovat_->setChecked(false);
        editHost_->setText(toQString(o.setup.getText("Docasne_Proxy_Host")));
        editPort_->setText(toQString(o.setup.getText("Docasne_Proxy_Port")));
        o.platform.messageBox(cz("Nastavení proxy serveru bylo úspěšně zjištěno a nastaveno.\nNyní otestujte "
                                 "správnost nastavení."),
                              cz("Hotovo"), Platform::Buttons::Ok, Platform::Icon::Information);
        return;
    }
    // Only the ticks are cleared; the host and port keep their text, and followTicks disables them
    // through the toggled signal.
    checkPouzivat_->setChecked(false);
    checkOverovat_->setChecked(false);
    const char* text = detection.result == ProxyDetection::NotNeeded
                           ? "Není potřeba nastavovat proxy server, protože spojení se vzdáleným serverem lze "
                             "navázat bez něho."
                           : "Nastavení proxy serveru nebylo nalezeno.\nProxy server pravděpodobně není potřeba "
                             "nastavovat.";
    o.platform.messageBox(cz(text), cz("Nenastaveno"), Platform::Buttons::Ok, Platform::Icon::Information);
}

bool ProxyPage::refuse(QLineEdit* edit, const char* caption) {
    context().objects.platform.showError(cz(std::string("Položka ") + caption +
                                            " obsahuje znak, který nelze uložit (není ve znakové sadě "
                                            "Windows-1250).\nOpravte prosím text."));
    edit->setFocus();
    return false;
}

// The password, the server address and the three texts are checked in that order, and the first
// one refused gets the message and the focus while the setup is still as it was. After that the
// values go into the setup, then to the file and the registry.
bool ProxyPage::save() {
    ProgramObjects& o = context().objects;
    const std::optional<TNString> password = fromQString(editHeslo_->text());
    if (!password) return refuse(editHeslo_, "Heslo");
    const struct {
        QLineEdit* edit;
        const char* setting;
        const char* caption;
    } texts[] = {{editHost_, "Proxy_Host", "Adresa serveru"},
                 {editPort_, "Proxy_Port", "Port"},
                 {editUser_, "Proxy_User", "Uživatelské jméno"}};
    // Everything is checked before anything is stored.
    const std::optional<std::string> server = pageServer();
    if (!server) return refuseServer();
    for (const auto& t : texts)
        if (!fromQString(t.edit->text())) return refuse(t.edit, t.caption);
    // The maker's server is remembered as an empty setting, so a changed default reaches the user.
    o.setup.setText(serverAddress::kSetting,
                    TNString(*server == serverAddress::defaultAddress() ? std::string() : *server), setupType::Text);
    o.setup.setInt("Proxy_Pouzivat", checkPouzivat_->isChecked() ? 1 : 0, setupType::Flag);
    o.setup.setInt("Proxy_Overovat", checkOverovat_->isChecked() ? 1 : 0, setupType::Flag);
    // The dereference relies on the loop above: that one converted the untrimmed text, and
    // trimming only removes characters, so this conversion succeeds too.
    for (const auto& t : texts) o.setup.setText(t.setting, *fromQString(t.edit->text().trimmed()), setupType::Text);
    // An untouched password is not stored again, since the first half of the condition is false
    // and setSecret is not called. A negative result counts as a failure and returns before the
    // file and the registry are written.
    if (passwordEdited_ && o.setup.setSecret("Proxy_Pass", *password, setupType::Text) < 0) {
        o.platform.showError(cz("Heslo proxy serveru nelze bezpečně uložit."));
        editHeslo_->setFocus();
        return false;
    }
    // Without a data folder there is no file to write; the values then stay in the setup object
    // and still go to writeRegistryValues.
    if (!o.common.dataFolder().empty()) o.setup.save(o.common.dataFolder() / TNSetup::fileName());
    writeRegistryValues(o.locations, o.users.activeLogin(), o.setup);
    return true;
}
