#pragma once

#include "dialogs/ui/DialogPage.h"

class QLineEdit;
class QTabWidget;

// "NastaveniUzivatele": the account's password, reminder, name, or the account itself with
// its data. The OK button acts on the tab that is showing. Every change is written to the
// users file at once.
class AccountSettingsPage : public DialogPage {
    Q_OBJECT
public:
    static constexpr int32_t kPasswordTab = 0;
    static constexpr int32_t kDeleteTab = 3;

    explicit AccountSettingsPage(PageContext& context);

    bool prepare() override;
    void activate() override;
    bool save() override;

private:
    QWidget* passwordTab();
    QWidget* textTab(QLineEdit* text, const char* caption, QLineEdit* password);
    QWidget* deleteTab();
    bool changePassword();
    bool changeText(QLineEdit* text, QLineEdit* password, bool reminder);
    bool deleteAccount();
    void changed();

    QTabWidget* tabs_;
    QLineEdit* editPuvodni_;
    QLineEdit* editNove_;
    QLineEdit* editNove2_;
    QLineEdit* editNavod_;
    QLineEdit* editHesloNavod_;
    QLineEdit* editPrezdivka_;
    QLineEdit* editHesloJmeno_;
    QLineEdit* editHesloVymazat_;
};
