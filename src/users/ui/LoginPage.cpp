/*
 * Shows the local accounts in a combo box and makes the chosen one active once its password
 * matches. Combo positions equal indexes in the shared user list, so fillAccounts() rebuilds the
 * combo after either of the sub-dialogs, which may have added or deleted accounts. Rebuilding also
 * reloads the password box and the two ticks through accountChosen(). save() checks the password
 * before it changes anything, then stores the active account and both ticks with one write.
 */
#include "users/ui/LoginPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/PasswordBox.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "users/AccountFolders.h"
#include "users/ui/AccountInput.h"
#include "users/ui/AccountSettingsPage.h"

namespace {

constexpr int kPageWidth = 430;

QString u(const char* text) { return QString::fromUtf8(text); }

HoverLabel* link(const char* name, const char* text, QWidget* parent) {
    HoverLabel* label = makeLinkLabel(parent);
    label->setObjectName(name);
    label->setText(u(text));
    return label;
}

}  // namespace

LoginPage::LoginPage(PageContext& context)
    : DialogPage(context),
      comboUzivatel_(new QComboBox(this)),
      editHeslo_(password_box::make(this, "edit17Heslo")),
      checkPamatovat_(new QCheckBox(u("Pamatovat heslo"), this)),
      checkAutomaticky_(new QCheckBox(u("Přihlašovat automaticky"), this)) {
    comboUzivatel_->setObjectName("combo17Uzivatel");
    checkPamatovat_->setObjectName("check17Pamatovat");
    checkAutomaticky_->setObjectName("check17Automaticky");

    QVBoxLayout* column = page_layout::column(this);
    auto* form = new QFormLayout;
    form->addRow(u("Uživatelské jméno:"), comboUzivatel_);
    form->addRow(u("Heslo:"), editHeslo_);
    column->addLayout(form);
    column->addWidget(checkPamatovat_);
    column->addWidget(checkAutomaticky_);
    QLabel* warning = page_layout::paragraph(
        u("POZOR! Pamatování hesla nemusí být bezpečné!\r\nZejména, pokud je počítač na veřejně přístupném místě!"),
        this);
    warning->setObjectName("label17Varovani");
    column->addWidget(warning);
    column->addSpacing(8);
    HoverLabel* add = link("label17Pridat", "Přidat nového uživatele", this);
    HoverLabel* change = link("label17Zmenit", "Změnit nastavení vybraného uživatele", this);
    HoverLabel* remove = link("label17Vymazat", "Vymazat vybraného uživatele", this);
    for (HoverLabel* l : {add, change, remove}) column->addWidget(l);
    page_layout::fixSize(this, kPageWidth);

    // activated() is sent when the user picks an entry, not when code sets the index. That is why
    // fillAccounts() calls accountChosen() itself.
    connect(comboUzivatel_, &QComboBox::activated, this, &LoginPage::accountChosen);
    connect(add, &HoverLabel::clicked, this, &LoginPage::addAccount);
    connect(change, &HoverLabel::clicked, this, [this] { openAccountSettings(AccountSettingsPage::kPasswordTab); });
    // The settings' last tab is the one that deletes the account.
    connect(remove, &HoverLabel::clicked, this, [this] { openAccountSettings(AccountSettingsPage::kDeleteTab); });
}

// Accounts are added in list order without gaps, which keeps a combo position usable as an account
// index. A `selected` that names no account leaves the combo without a choice.
void LoginPage::fillAccounts(int32_t selected) {
    const TNUzivatele& users = context().objects.users;
    comboUzivatel_->clear();
    for (int32_t i = 0; i < users.count(); ++i) comboUzivatel_->addItem(toQString(users.at(i).login));
    // Needed even for -1, because a combo box selects its first entry by itself when one is added
    // to an empty list.
    comboUzivatel_->setCurrentIndex(users.isValidIndex(selected) ? selected : -1);
    accountChosen(comboUzivatel_->currentIndex());
}

void LoginPage::accountChosen(int index) {
    const TNUzivatele& users = context().objects.users;
    // Without an account the password box is emptied, so a password shown for an earlier choice
    // does not stay there; the ticks keep their state.
    if (!users.isValidIndex(index)) {
        editHeslo_->clear();
        return;
    }
    const TNUzivatel& account = users.at(index);
    // May still come out empty with the tick on, when the protected form cannot be turned back;
    // the user then types the password.
    editHeslo_->setText(account.rememberPassword ? toQString(users.rememberedPassword(index)) : QString());
    checkPamatovat_->setChecked(account.rememberPassword);
    checkAutomaticky_->setChecked(account.autoLogin);
}

void LoginPage::activate() {
    fillAccounts(context().objects.users.active());
    comboUzivatel_->setFocus();
}

void LoginPage::addAccount() {
    // The dialog's result alone is not relied on: the count must have grown too. With 2 accounts
    // before and 3 after, index 2 is selected. Otherwise the current choice is kept; it is read
    // before fillAccounts() clears the combo.
    const int32_t before = context().objects.users.count();
    const bool created = context().dialog.UniDialog("NovyUzivatel", 0, 0);
    const TNUzivatele& users = context().objects.users;
    // A new account is the last one.
    fillAccounts(created && users.count() > before ? users.count() - 1 : comboUzivatel_->currentIndex());
}

// `tab` travels to the settings page as the dialog's kind, and the combo position as the account
// index.
void LoginPage::openAccountSettings(int32_t tab) {
    const int32_t chosen = comboUzivatel_->currentIndex();
    if (!context().objects.users.isValidIndex(chosen)) {
        account_input::refuse(context().objects, "Není vybrán žádný uživatel!", editHeslo_);
        // refuse() has just put the focus in the password box; moving it to the combo has to come
        // afterwards.
        comboUzivatel_->setFocus();
        return;
    }
    context().dialog.UniDialog("NastaveniUzivatele", tab, chosen);
    const TNUzivatele& users = context().objects.users;
    // The settings may have deleted the account. If index 2 of three accounts is gone, 2 is no
    // longer valid and the active account is selected, or none when active() is -1. An index that
    // is still valid stays selected, whichever account now holds it.
    fillAccounts(users.isValidIndex(chosen) ? chosen : users.active());
}

bool LoginPage::save() {
    ProgramObjects& o = context().objects;
    const int32_t chosen = comboUzivatel_->currentIndex();
    if (!o.users.isValidIndex(chosen)) {
        account_input::refuse(o, "Není vybrán žádný uživatel!", editHeslo_);
        comboUzivatel_->setFocus();
        return false;
    }
    const TNString typed(password_box::typed(editHeslo_));
    // The typed text is only compared, not put through the password rules. An empty box passes for
    // an account without a password.
    if (!o.users.checkPassword(chosen, typed)) return account_input::refuse(o, "Zadali jste špatné heslo!", editHeslo_);
    o.users.setActive(chosen);
    // By now the text is known to match the account, so a mistyped password is never the one
    // remembered. Unticking the box forgets the stored one.
    o.users.setRememberPassword(chosen, checkPamatovat_->isChecked(), typed);
    o.users.setAutoLogin(chosen, checkAutomaticky_->isChecked());
    saveUsers(o.locations, o.users);
    return true;
}
