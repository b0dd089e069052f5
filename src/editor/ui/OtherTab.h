#pragma once

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "editor/ui/EditorParts.h"
#include "lending/TNMediaPujcky.h"

// "Ostatní": code, original or copy, the seen box, location, release date, and the record's
// current loan, shown and changed through the loan page.
class OtherTab : public QWidget {
public:
    OtherTab(EditorParts& parts, const TNMediaPujcky& loans);

    QDateEdit* releaseDate() const { return releaseDate_; }
    QLabel* seenLabel() const { return seenLabel_; }
    QCheckBox* seen() const { return seen_; }

private:
    QWidget* makeLoanArea();
    void showLoan(const TNMediaItem& record);
    void editLoan();

    EditorParts& parts_;
    const TNMediaPujcky& loans_;
    QDateEdit* releaseDate_ = nullptr;
    QLabel* seenLabel_ = nullptr;
    QCheckBox* seen_ = nullptr;
    QLabel* lent_ = nullptr;
    QLabel* borrower_ = nullptr;
    QLabel* lentOnLabel_ = nullptr;
    QDateEdit* lentOn_ = nullptr;
    QLabel* dueLabel_ = nullptr;
    QDateEdit* due_ = nullptr;
    QPushButton* editLoan_ = nullptr;
};
