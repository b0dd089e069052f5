#pragma once

#include "dialogs/ui/DialogPage.h"

class QLineEdit;

// "NovyUzivatel": a new local account. The users file is written at once, so that an
// account the user made is not lost when the program then ends on the log-in page.
class NewAccountPage : public DialogPage {
    Q_OBJECT
public:
    explicit NewAccountPage(PageContext& context);

    void activate() override;
    bool save() override;

private:
    QLineEdit* editJmeno_;
    QLineEdit* editHeslo_;
    QLineEdit* editHeslo2_;
    QLineEdit* editPrezdivka_;
    QLineEdit* editNavod_;
};
