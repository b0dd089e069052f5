/*
 * Asks for the password of a protected file and tests it against the verifier held in the
 * document's passwordWanted. A wrong password gives an error and save() returns false; the right
 * one is put into the setup for the next opening and, with the tick set, into a secret entry as
 * well.
 */
#include "document/ui/PasswordPromptPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Cp1250.h"
#include "core/TNSetupItem.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/PasswordBox.h"
#include "mainwindow/ProgramObjects.h"

namespace {

constexpr int kPageWidth = 420;

QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace

PasswordPromptPage::PasswordPromptPage(PageContext& context)
    : DialogPage(context),
      editHeslo_(password_box::make(this, "edit22Heslo")),
      checkPamatovat_(new QCheckBox(u("Pamatovat heslo"), this)) {
    checkPamatovat_->setObjectName("check22Pamatovat");
    QVBoxLayout* column = page_layout::column(this);
    column->addWidget(page_layout::paragraph(
        u("Přístup do tohoto databázového souboru je chráněn heslem.\r\nPro otevření souboru zadejte heslo."), this));
    // Created empty because the path is not taken from the document until activate(), which finds
    // the label by its object name.
    QLabel* file = page_layout::paragraph(QString(), this);
    file->setObjectName("label22Soubor");
    column->addWidget(file);
    auto* form = new QFormLayout;
    form->addRow(u("Heslo:"), editHeslo_);
    column->addLayout(form);
    column->addWidget(checkPamatovat_);
    page_layout::fixSize(this, kPageWidth);
}

// activate() and save() dereference passwordWanted without testing it, so they may run only while
// this holds.
bool PasswordPromptPage::prepare() { return context().objects.document.passwordWanted.has_value(); }

void PasswordPromptPage::activate() {
    ProgramObjects& o = context().objects;
    o.setup.setText("VlozeneHesloDB", "", setupType::ShortText);
    checkPamatovat_->setChecked(o.setup.getFlag("PamatovatHesloDB"));
    findChild<QLabel*>("label22Soubor")->setText(toQString(o.document.passwordWanted->path));
    editHeslo_->setFocus();
}

void PasswordPromptPage::closeRefused() { editHeslo_->setFocus(); }

bool PasswordPromptPage::save() {
    ProgramObjects& o = context().objects;
    const bool remember = checkPamatovat_->isChecked();
    // Stored before the password is tested, so the choice is kept even after a wrong attempt.
    o.setup.setInt("PamatovatHesloDB", remember ? 1 : 0, setupType::Flag);
    const TNString typed(password_box::typed(editHeslo_));
    if (!o.verifier.matches(typed, o.document.passwordWanted->verifier)) {
        o.platform.messageBox(cz("Zadali jste nesprávné heslo!"), cz("Chybné heslo"), Platform::Buttons::Ok,
                              Platform::Icon::Error);
        editHeslo_->setFocus();
        editHeslo_->selectAll();
        return false;
    }
    // This entry stays even when the secret below cannot be stored: the file still opens this
    // time, only the remembering is given up and its flag taken back.
    o.setup.setText("VlozeneHesloDB", typed, setupType::ShortText);
    // A password that cannot be kept protected is not remembered at all.
    if (remember && o.setup.setSecret("ZapamatovaneHesloDB", typed, setupType::ShortText) < 0)
        o.setup.setInt("PamatovatHesloDB", 0, setupType::Flag);
    return true;
}
