/*
 * Collects the data for a new local account, checks it box by box and adds the account to the
 * shared user list. save() stops at the first refusal, and add() is called only when every box has
 * passed, so a refused form leaves the list unchanged. After a successful add the list is written
 * and the user is told to log in; this page does not make the new account active itself.
 */
#include "users/ui/NewAccountPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Cp1250.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/PasswordBox.h"
#include "mainwindow/ProgramObjects.h"
#include "users/AccountFolders.h"
#include "users/ui/AccountInput.h"

namespace {

constexpr int kPageWidth = 520;

QString u(const char* text) { return QString::fromUtf8(text); }

// The login name is taken as UTF-8, unlike the display name and reminder, which textOf() converts
// to the program's stored form.
std::string utf8(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// The login box accepts one character more than kMaxLoginNameLength. A name that is too long
// therefore reaches checkLoginName() whole enough to be noticed, instead of being cut at the limit
// without a word.
NewAccountPage::NewAccountPage(PageContext& context)
    : DialogPage(context),
      editJmeno_(account_input::textBox(this, "edit18Jmeno", kMaxLoginNameLength + 1)),
      editHeslo_(password_box::make(this, "edit18Heslo")),
      editHeslo2_(password_box::make(this, "edit18Heslo2")),
      editPrezdivka_(account_input::textBox(this, "edit18Prezdivka")),
      editNavod_(account_input::textBox(this, "edit18Navod")) {
    QVBoxLayout* column = page_layout::column(this);
    auto* form = new QFormLayout;
    form->addRow(u("Uživatelské jméno:"), editJmeno_);
    form->addRow(u("Heslo:"), editHeslo_);
    form->addRow(u("Heslo (znovu):"), editHeslo2_);
    form->addRow(QString(), page_layout::paragraph(u("Nevyplňujte, pokud nechcete heslo nastavovat."), this));
    form->addRow(u("Jméno nebo přezdívka:"), editPrezdivka_);
    form->addRow(QString(), page_layout::paragraph(u("Vaše jméno, přezdívka nebo jiný název účtu."), this));
    form->addRow(u("Návodný text:"), editNavod_);
    column->addLayout(form);
    column->addWidget(page_layout::paragraph(
        u("Zadejte text, kterým si připomenete Vaše heslo.\r\nPOZOR! Protože je tento účet určen pouze pro "
          "přihlášení z tohoto počítače,\r\nnení v případě ztráty hesla možné vygenerovat nové.\r\nNezapomeňte své "
          "heslo!"),
        this));
    // Comes last so that the size is fixed with all rows and paragraphs in place.
    page_layout::fixSize(this, kPageWidth);
}

void NewAccountPage::activate() { editJmeno_->setFocus(); }

// The order of the checks decides which error the user sees first: login name, password pair,
// display name, reminder, and finally whether the name is taken, which add() alone finds out.
bool NewAccountPage::save() {
    ProgramObjects& o = context().objects;
    const std::string login = utf8(editJmeno_);
    if (const auto refusal = checkLoginName(login)) return account_input::refuse(o, *refusal, editJmeno_);
    const std::string password = password_box::typed(editHeslo_);
    // Two empty password boxes are accepted and create an account without a password. A password
    // typed only in the first box has to pass the rules but is not refused for the empty second
    // one.
    if (const auto refusal =
            account_input::checkNewPassword(&checkPasswordPair, password, password_box::typed(editHeslo2_)))
        return account_input::refuse(o, *refusal, editHeslo_, editHeslo2_);
    // Empty optional means a character that Windows-1250 lacks, not an empty box; the value may be
    // dereferenced only after this test.
    const auto displayName = account_input::textOf(editPrezdivka_);
    if (!displayName)
        return account_input::refuse(
            o, "Jméno nebo přezdívka obsahuje znak, který nelze uložit (není ve znakové sadě Windows-1250).",
            editPrezdivka_);
    const auto reminder = account_input::textOf(editNavod_);
    if (!reminder)
        return account_input::refuse(
            o, "Návodný text obsahuje znak, který nelze uložit (není ve znakové sadě Windows-1250).", editNavod_);

    // The two flags start the account with its password not remembered and automatic log-in on.
    // The log-in page shows them as its ticks and can change both.
    const int32_t added = o.users.add(login, *displayName, TNString(password), *reminder, false, true);
    // Has to come before the general test below, because kNameTaken is negative as well: -2 is
    // answered here, -1 falls to the next block, and 0 or more is the new account's index.
    if (added == TNUzivatele::kNameTaken) {
        o.platform.messageBox(cz("Uživatelské jméno " + login +
                                 " již existuje!\nZadejte jiné uživatelské jméno.\nPoznámka: Na velikosti písmen "
                                 "nezáleží!"),
                              cz("Uživatel již existuje"), Platform::Buttons::Ok, Platform::Icon::Error);
        editJmeno_->setFocus();
        return false;
    }
    // No box is to blame for this failure, so the focus stays where it was.
    if (added < 0) {
        o.platform.showError(
            cz("Došlo k chybě při přidávání uživatele!\nProgram nemá pravděpodobně dostatek paměti pro svou práci.\n"
               "Ukončete některé programy a opakujte akci. Případně restartujte počítač."));
        return false;
    }
    // add() changed the list in memory only; this passes it on for writing before success is
    // reported.
    saveUsers(o.locations, o.users);
    account_input::tellDone(
        o, ("Nový lokální uživatelský účet " + login + " byl úspěšně vytvořen.\nNyní se můžete přihlásit.").c_str(),
        "Dokončeno");
    return true;
}
