#pragma once

#include "dialogs/ui/DialogPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Login": choose an account, give its password, and the account becomes the active one.
// The caller loads the account's data once the page has closed by logging in.
class LoginPage : public DialogPage {
    Q_OBJECT
public:
    explicit LoginPage(PageContext& context);

    void activate() override;
    bool save() override;

private:
    void fillAccounts(int32_t selected);
    void accountChosen(int index);
    void addAccount();
    void openAccountSettings(int32_t tab);

    QComboBox* comboUzivatel_;
    QLineEdit* editHeslo_;
    QCheckBox* checkPamatovat_;
    QCheckBox* checkAutomaticky_;
};
