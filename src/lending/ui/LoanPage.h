#pragma once

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "dialogs/ui/DialogPage.h"
#include "lending/LoanFields.h"
#include "lending/TNMediaPujcky.h"
#include "widgets/LimitedMemo.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NumericEdit.h"

// "Pujcka": a new loan of the record at the kind argument, or the loan whose id is the index
// argument. It edits the loans' working loan; only saving puts it into the loans.
class LoanPage : public DialogPage {
    Q_OBJECT
public:
    explicit LoanPage(PageContext& context);

    bool prepare() override;
    PageTitles titles(const PageLook& look) const override;
    void activate() override;
    bool save() override;

private:
    struct DatePicker {
        QDateEdit* picker = nullptr;
        TNDatumCas TNMediaPujcka::*member = nullptr;
        QDate shown;
    };
    struct BorrowerEdit {
        LoanField field;
        QLineEdit* edit = nullptr;
    };

    QWidget* makeMediumPart();
    QWidget* makeLoanPart();
    QWidget* makeBorrowerPart();

    TNMediaPujcka& loan() const;
    bool recordIsValid() const;
    void showLoan();
    void takeDates();
    void refreshState();
    void payAll();
    void writeEmail();
    void findInAddressBook();
    bool refuse(QWidget* control, const TNString& message);
    bool takeText(QWidget* control, const QString& text, TNString& into, const char* caption);
    bool takeControls();
    QWidget* controlOf(LoanField field) const;

    int32_t loanIndex_ = -1;  // -1 for a new loan
    bool dateChanged_ = false;
    bool filling_ = false;

    QLabel* header_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* originalName_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* artistLabel_ = nullptr;
    QLineEdit* artist_ = nullptr;
    NumericEdit* year_ = nullptr;
    std::array<DatePicker, 3> dates_;  // lent on, due, returned on
    QCheckBox* returned_ = nullptr;
    MoneyEdit* fee_ = nullptr;
    MoneyEdit* paid_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* moraleCaption_ = nullptr;
    QLabel* morale_ = nullptr;
    std::array<BorrowerEdit, 11> borrower_;  // every borrower text but the note
    LimitedMemo* note_ = nullptr;
    QString noteShown_;
};
