/*
 * Lets the user change one account's password, reminder or display name, or delete the account,
 * each on its own tab. The page works on the account index held in its context: prepare() tests
 * that index, activate() fills the boxes and picks the tab, and save() runs the handler of the tab
 * in front. The handlers check the input first, then alter the shared user list, write it through
 * changed() and only then tell the user. A false result from save() means that the step was
 * refused or cancelled.
 */
#include "users/ui/AccountSettingsPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/PasswordBox.h"
#include "mainwindow/ProgramObjects.h"
#include "users/AccountFolders.h"
#include "users/ui/AccountInput.h"

namespace {

constexpr int kPageWidth = 580;

QString u(const char* text) { return QString::fromUtf8(text); }

// The stored name is Windows-1250, while the message around it is built from UTF-8 text, so it is
// converted before the two are joined.
std::string quotedName(const TNString& displayName) { return "\"" + cp1250::toUtf8(displayName) + "\""; }

}  // namespace

AccountSettingsPage::AccountSettingsPage(PageContext& context)
    : DialogPage(context),
      tabs_(new QTabWidget(this)),
      editPuvodni_(password_box::make(this, "edit19Puvodni")),
      editNove_(password_box::make(this, "edit19Nove")),
      editNove2_(password_box::make(this, "edit19Nove2")),
      editNavod_(account_input::textBox(this, "edit19Navod")),
      editHesloNavod_(password_box::make(this, "edit19HesloNavod")),
      editPrezdivka_(account_input::textBox(this, "edit19Prezdivka")),
      editHesloJmeno_(password_box::make(this, "edit19HesloJmeno")),
      editHesloVymazat_(password_box::make(this, "edit19HesloVymazat")) {
    tabs_->setObjectName("tabs19");
    tabs_->setAccessibleName(u("Nastavení uživatele"));
    // The order of these four calls fixes the tab numbers. save() switches on them, and
    // kPasswordTab (0) and kDeleteTab (3) count on them, so a tab inserted or moved here needs the
    // same change there.
    tabs_->addTab(passwordTab(), u("Změnit heslo"));
    tabs_->addTab(textTab(editNavod_, "Návodný text:", editHesloNavod_), u("Změnit návodný text"));
    tabs_->addTab(textTab(editPrezdivka_, "Jméno nebo přezdívka:", editHesloJmeno_), u("Změnit jméno"));
    tabs_->addTab(deleteTab(), u("Vymazat uživatele"));
    QVBoxLayout* column = page_layout::column(this);
    column->addWidget(tabs_);
    // The height comes from the column's size hint, so this has to follow the adding of every tab.
    setFixedSize(kPageWidth, column->sizeHint().height());
}

// The tab starts without a parent and gets one from addTab(). The boxes were created as children
// of the page; putting them in the tab's layout moves them under the tab.
QWidget* AccountSettingsPage::passwordTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    form->addRow(u("Původní heslo:"), editPuvodni_);
    form->addRow(u("Nové heslo:"), editNove_);
    form->addRow(u("Nové heslo (znovu):"), editNove2_);
    return tab;
}

// Shared by the reminder and the name tab, which differ just in caption and boxes. Each has a
// password box of its own, so text typed on one tab is not used by another.
QWidget* AccountSettingsPage::textTab(QLineEdit* text, const char* caption, QLineEdit* password) {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    form->addRow(u(caption), text);
    form->addRow(u("Heslo:"), password);
    return tab;
}

QWidget* AccountSettingsPage::deleteTab() {
    auto* tab = new QWidget;
    auto* column = new QVBoxLayout(tab);
    column->addWidget(page_layout::paragraph(
        u("Chcete-li kompletně vymazat tento uživatelský účet\r\nvčetně vymazání veškerých dat tohoto lokálního "
          "uživatelského účtu,\r\nzadejte heslo k účtu a klikněte na tlačítko \"Provést zadanou změnu\"."),
        tab));
    auto* form = new QFormLayout;
    form->addRow(u("Heslo:"), editHesloVymazat_);
    column->addLayout(form);
    QLabel* warning = page_layout::paragraph(u("POZOR! Vymazání účtu je nevratné!"), tab);
    warning->setStyleSheet("color: #c00000; font-weight: bold;");
    column->addWidget(warning);
    column->addStretch(1);
    return tab;
}

// False for an index that names no account. activate() relies on this test, since at() does no
// range check.
bool AccountSettingsPage::prepare() { return context().objects.users.isValidIndex(context().index); }

void AccountSettingsPage::activate() {
    const TNUzivatel& account = context().objects.users.at(context().index);
    editNavod_->setText(toQString(account.reminder));
    editPrezdivka_->setText(toQString(account.displayName));
    // Any kind other than kDeleteTab opens the password tab: kind 3 gives tab 3, while kind 1
    // gives tab 0.
    const int32_t tab = context().kind == kDeleteTab ? kDeleteTab : kPasswordTab;
    tabs_->setCurrentIndex(tab);
    (tab == kDeleteTab ? editHesloVymazat_ : editPuvodni_)->setFocus();
}

bool AccountSettingsPage::save() {
    switch (tabs_->currentIndex()) {
        case 0:
            return changePassword();
        case 1:
            return changeText(editNavod_, editHesloNavod_, true);
        case 2:
            return changeText(editPrezdivka_, editHesloJmeno_, false);
        default:
            // With four tabs this is index 3, the deletion. A tab added after it would land here
            // too unless it gets its own case.
            return deleteAccount();
    }
}

// The setters alter just the list in memory; this call passes it on to be written to the users
// file. It belongs after the change, and before the message that reports it done.
void AccountSettingsPage::changed() { saveUsers(context().objects.locations, context().objects.users); }

// Both new boxes left empty pass the pair check and give an empty `fresh`, which makes
// setPassword() remove the password. The original is looked at twice: first against the password
// rules, if anything was typed, and after the new pair has passed, against the account itself. So
// a mismatched new pair is reported before a wrong original password.
bool AccountSettingsPage::changePassword() {
    ProgramObjects& o = context().objects;
    const std::string original = password_box::typed(editPuvodni_);
    if (!original.empty())
        if (const auto refusal = checkPassword(original)) return account_input::refuse(o, *refusal, editPuvodni_);
    const std::string fresh = password_box::typed(editNove_);
    if (const auto refusal =
            account_input::checkNewPassword(&checkNewPasswordPair, fresh, password_box::typed(editNove2_)))
        return account_input::refuse(o, *refusal, editNove_, editNove2_);
    if (!o.users.checkPassword(context().index, TNString(original)))
        return account_input::refuse(o, "Zadali jste špatné Původní heslo!", editPuvodni_);
    // setPassword() fails when no verifier can be made; the page then stops before writing or
    // announcing anything.
    if (!o.users.setPassword(context().index, TNString(fresh)))
        return account_input::refuse(o, "Heslo se nepodařilo uložit.", editNove_);
    changed();
    account_input::tellDone(o, "Heslo bylo úspěšně změněno.", "Hotovo");
    return true;
}

// `reminder` selects both the field to set and the closing message. The text is converted before
// the password is checked, so a character outside Windows-1250 is reported first, and the value is
// used only once it is known to exist.
bool AccountSettingsPage::changeText(QLineEdit* text, QLineEdit* password, bool reminder) {
    ProgramObjects& o = context().objects;
    const auto value = account_input::textOf(text);
    if (!value)
        return account_input::refuse(o, "Text obsahuje znak, který nelze uložit (není ve znakové sadě Windows-1250).",
                                     text);
    if (!account_input::verifyPassword(o, context().index, password, "Zadali jste špatné heslo!")) return false;
    if (reminder)
        o.users.setReminder(context().index, *value);
    else
        o.users.setDisplayName(context().index, *value);
    changed();
    account_input::tellDone(o, reminder ? "Návodný text byl úspěšně změněn." : "Jméno bylo úspěšně změněno.", "Hotovo");
    return true;
}

// The order is confirmation, password, detaching the data folder if the account is the active one,
// deletion, then writing the list. The `::` in the deletion call picks the free function; without
// it the name would mean this method.
bool AccountSettingsPage::deleteAccount() {
    ProgramObjects& o = context().objects;
    const int32_t index = context().index;
    // Tested again here because at() below would read outside the list with a bad index.
    if (!o.users.isValidIndex(index)) {
        o.platform.showError(cz("Lokální uživatelský účet nemohl být vymazán, protože ID účtu nebylo nalezeno!\n"));
        o.platform.showError(cz("V aplikaci došlo k neznámé chybě!\nUkončete program a spusťte jej znovu."));
        return false;
    }
    // Copied now because the closing message needs the name after the account has been deleted.
    const std::string name = quotedName(o.users.at(index).displayName);
    // Anything but Yes ends here, before the password box is read.
    if (o.platform.messageBox(cz("Opravdu si přejete vymazat lokální uživatelský účet " + name +
                                 "?\nVeškeré nastavení a data ve složce tohoto uživatelského účtu budou ztracena!"),
                              cz("Vymazání uživatelského účtu"), Platform::Buttons::YesNo,
                              Platform::Icon::Question) != Platform::kYes)
        return false;
    // A wrong password leaves the account and its data folder setting as they were, since both are
    // touched only further down.
    if (!account_input::verifyPassword(o, index, editHesloVymazat_, "Zadali jste špatné heslo!")) return false;
    // The account whose data the program holds: nothing of it may be written back later.
    if (o.users.at(index).login.view() == o.users.activeLogin()) o.common.setDataFolder({});
    ::deleteAccount(o.locations, o.users, index);
    changed();
    account_input::tellDone(o, ("Lokální uživatelský účet " + name + " byl úspěšně vymazán.").c_str(), "Hotovo");
    return true;
}
