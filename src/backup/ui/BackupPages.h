#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "backup/AutomaticCopies.h"
#include "dialogs/ui/DialogPage.h"

class PageRegistry;
class TfrmMain;
struct ProgramObjects;

// "AutomatickeZalohovani".
void registerBackupPages(PageRegistry& pages);

// The commands of the menu "Zálohování" and the portable switch of the menu "Soubor"; their
// check marks follow the settings, also when an automatic copy switches itself off.
void connectBackupCommands(TfrmMain& window, ProgramObjects& objects);

// "AutomatickeZalohovani": whether and where the automatic copies of one file go, kind 1 for
// the contacts, otherwise the catalogue.
class AutomaticCopiesPage : public DialogPage {
public:
    explicit AutomaticCopiesPage(PageContext& context);

    void activate() override;
    bool save() override;

private:
    void chooseFolder();

    BackedUpFile file_;
    QCheckBox* povolit_;
    QLineEdit* slozka_;
    QSpinBox* pocet_;
};
