#pragma once

#include "dialogs/ui/DialogPage.h"

class QLineEdit;

// "NastavitHesloDatabaze": sets or clears the catalogue's password. Only a verifier of the
// password is kept, in the catalogue; it is written with the catalogue.
class CataloguePasswordPage : public DialogPage {
    Q_OBJECT
public:
    explicit CataloguePasswordPage(PageContext& context);

    void activate() override;

private:
    bool oldPasswordMatches();
    void clearPassword();
    void setNewPassword();
    void refuse(const char* message, const char* title, QLineEdit* box);

    QLineEdit* editStare_;
    QLineEdit* editNove_;
    QLineEdit* editNove2_;
};
