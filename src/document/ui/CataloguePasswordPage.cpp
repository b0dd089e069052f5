/*
 * Builds the form that changes or clears the catalogue's password and handles its two buttons.
 * Both handlers first check the old password against the stored verifier; a refusal shows an error
 * and returns the focus to the box concerned. On success they replace or empty the verifier in the
 * document's list and mark the list changed. Setting a password then goes on to close the dialog,
 * while clearing leaves the page open.
 */
#include "document/ui/CataloguePasswordPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/PasswordBox.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "users/LoginRules.h"

namespace {

constexpr int kPageWidth = 500;

QString u(const char* text) { return QString::fromUtf8(text); }

using password_box::typed;

}  // namespace

CataloguePasswordPage::CataloguePasswordPage(PageContext& context)
    : DialogPage(context),
      editStare_(password_box::make(this, "edit21Stare")),
      editNove_(password_box::make(this, "edit21Nove")),
      editNove2_(password_box::make(this, "edit21Nove2")) {
    QVBoxLayout* column = page_layout::column(this);
    auto* group = new QGroupBox(u("Změna hesla"), this);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addWidget(page_layout::paragraph(
        u("Pokud jste dosud nikdy heslo neměnili, nechte pole \"Staré heslo\" prázdné."), group));
    auto* form = new QFormLayout;
    form->addRow(u("Staré heslo:"), editStare_);
    form->addRow(u("Nové heslo:"), editNove_);
    form->addRow(u("Nové heslo (znovu):"), editNove2_);
    // Nesting the form in the group's layout makes Qt reparent the three boxes from the page to
    // the group, so they lie inside its frame and are still deleted with the page.
    inGroup->addLayout(form);
    // The 3 here and in the message of setNewPassword() is plain text; a change of
    // kMinPasswordLength has to be repeated in both.
    inGroup->addWidget(page_layout::paragraph(u("Minimální délka hesla je 3 znaky."), group));
    inGroup->addWidget(page_layout::paragraph(u("Povolené znaky: Velká a malá písmena bez diakritiky, čísla."), group));
    auto* buttons = new QHBoxLayout;
    auto* clear = new QPushButton(u("Vymazat heslo"), group);
    clear->setObjectName("btn21Vymazat");
    auto* set = new QPushButton(u("Nastavit nové heslo"), group);
    set->setObjectName("btn21Nastavit");
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(set);
    inGroup->addLayout(buttons);
    column->addWidget(group);
    QLabel* warning = page_layout::paragraph(
        u("POZOR! Heslo nezapomeňte! Není možné vygenerovat zapomenuté heslo.\r\nZaheslovanou databázi není možné "
          "bez hesla otevřít!\r\nPOZNÁMKA: V hesle na velikosti písmen záleží!"),
        this);
    column->addWidget(warning);
    page_layout::fixSize(this, kPageWidth);

    connect(clear, &QPushButton::clicked, this, &CataloguePasswordPage::clearPassword);
    connect(set, &QPushButton::clicked, this, &CataloguePasswordPage::setNewPassword);
}

void CataloguePasswordPage::activate() { editStare_->setFocus(); }

// The box gets the focus only after the message call returns, and its text is selected so that the
// next typing replaces the refused entry.
void CataloguePasswordPage::refuse(const char* message, const char* title, QLineEdit* box) {
    context().objects.platform.messageBox(cz(message), cz(title), Platform::Buttons::Ok, Platform::Icon::Error);
    box->setFocus();
    box->selectAll();
}

// Reports a mismatch itself, so callers need only return on false. A catalogue without a password
// has no branch of its own: its empty verifier goes to matches() like any other, together with the
// old-password box the user was told to leave empty.
bool CataloguePasswordPage::oldPasswordMatches() {
    const ProgramObjects& o = context().objects;
    if (o.verifier.matches(TNString(typed(editStare_)), o.document.list.passwordVerifier)) return true;
    refuse("Zadali jste špatné Staré heslo!", "Špatné heslo", editStare_);
    return false;
}

void CataloguePasswordPage::clearPassword() {
    if (!oldPasswordMatches()) return;
    ProgramObjects& o = context().objects;
    o.document.list.passwordVerifier.clear();
    // No record changes here, so the first argument is false, where storing a record passes true
    // for both.
    o.document.list.markChanged(false, true);
    o.platform.messageBox(cz("Heslo bylo úspěšně vymazáno.\nKlikněte na Uložit a můžete pokračovat v používání "
                             "programu."),
                          cz("Vymazání hesla"), Platform::Buttons::Ok, Platform::Icon::Information);
}

// The checks run from the old password through length and characters to the repetition, and the
// first failure ends the call. The catalogue is touched only after the last of them.
void CataloguePasswordPage::setNewPassword() {
    if (!oldPasswordMatches()) return;
    const std::string fresh = typed(editNove_);
    // Length goes before characters: with the minimum of 3 that the message names, "a!" is
    // reported as too short and "ab!" as holding a forbidden character.
    if (fresh.size() < kMinPasswordLength)
        return refuse("Délka nového hesla musí být nejméně 3 znaky!", "Chyba", editNove_);
    if (fresh.find_first_not_of(kPasswordCharacters) != std::string::npos)
        return refuse(
            "Nové heslo obsahuje nepovolené znaky!\nPovolené znaky jsou pouze malá a VELKÁ písmena bez háčků a čárek "
            "a čísla.",
            "Chyba", editNove_);
    if (typed(editNove2_) != fresh)
        return refuse("Nové heslo a Nové heslo (znovu) nejsou stejná!", "Chyba", editNove2_);
    ProgramObjects& o = context().objects;
    TNString verifier = o.verifier.make(TNString(fresh));
    // An empty verifier is taken as failure. It is still in a local variable at this point, so the
    // catalogue keeps the verifier it had.
    if (verifier.empty()) return refuse("Heslo se nepodařilo uložit.", "Chyba", editNove_);
    o.document.list.passwordVerifier = std::move(verifier);
    o.document.list.markChanged(false, true);
    o.platform.messageBox(cz("Nové heslo bylo úspěšně nastaveno.\nPři načítání databáze budete nyní dotazováni na "
                             "toto heslo."),
                          cz("Nastavení hesla"), Platform::Buttons::Ok, Platform::Icon::Information);
    context().dialog.btnZavritClick();
}
