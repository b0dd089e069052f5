#pragma once

#include "dialogs/ui/DialogPage.h"

class QCheckBox;
class QLineEdit;

// "ZadatHesloDatabaze": the password of the protected file the document's passwordWanted
// names. The right one is left for the next opening (and remembered, protected, when ticked)
// and the page closes as saved; the caller then opens the file again.
class PasswordPromptPage : public DialogPage {
    Q_OBJECT
public:
    explicit PasswordPromptPage(PageContext& context);

    bool prepare() override;
    void activate() override;
    bool save() override;
    void closeRefused() override;

private:
    QLineEdit* editHeslo_;
    QCheckBox* checkPamatovat_;
};
