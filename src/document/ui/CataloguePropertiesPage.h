#pragma once

#include "dialogs/ui/DialogPage.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "VlastnostiDatabaze": the catalogue's name, owner, note and password protection, with what
// the file tells about itself.
class CataloguePropertiesPage : public DialogPage {
    Q_OBJECT
public:
    explicit CataloguePropertiesPage(PageContext& context);

    void activate() override;
    bool save() override;

private:
    void followProtection();

    QLineEdit* editNazev_;
    QLineEdit* editVlastnik_;
    QPlainTextEdit* memoPoznamka_;
    QCheckBox* checkChranit_;
    QPushButton* btnHeslo_;
    QCheckBox* checkPamatovat_;
};
