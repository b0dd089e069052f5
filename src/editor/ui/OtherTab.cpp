/*
 * Builds the tab with a record's remaining details and its current loan. The plain fields go
 * through the shared bindings, while the loan area is only shown here: showLoan fills it from the
 * record and the loan list, and editLoan opens the loan page. After that page returns, editLoan
 * brings the working record's loan state up to date and calls showLoan again. The release date is
 * built here but not bound; the page that owns the tab pairs it with the year field through
 * releaseDate().
 */
#include "editor/ui/OtherTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/ChoiceLists.h"
#include "widgets/FieldGrid.h"

OtherTab::OtherTab(EditorParts& parts, const TNMediaPujcky& loans) : parts_(parts), loans_(loans) {
    auto* fields = new QWidget(this);
    FieldGrid grid(fields, parts.bindings, parts.platform);
    grid.text("Čárový kód EAN:", "edit15EAN", 128, commonField(&TNMediaItem::EAN));
    grid.choice("Originál / Kopie:", "combo15Original", choice_lists::original(), commonField(&TNMediaItem::Original));

    seen_ = new QCheckBox(fields);
    seen_->setObjectName("check15MamShlednuto");
    parts.bindings.check(seen_, commonField(&TNMediaItem::MamShlednuto));
    grid.row("Shlédnutí:", seen_);
    seenLabel_ = grid.captionOf(seen_);
    // The label's text depends on the kind of record and is set from outside through seenLabel().
    seenLabel_->setObjectName("label15MamShlednuto");

    QLineEdit* place = grid.text("Umístění:", "edit15Umisteni", 255, commonField(&TNMediaItem::Umisteni));
    place->setToolTip(QString::fromUtf8("Místo, kde se médium fyzicky nachází"));

    releaseDate_ = makeDatePicker("date15DatumVydani", fields);
    grid.row("Datum vydání:", releaseDate_);
    grid.layout()->setAlignment(releaseDate_, Qt::AlignLeft);
    grid.finish();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);
    column->addWidget(fields);
    auto* loanRow = new QHBoxLayout;
    loanRow->setContentsMargins(10, 0, 10, 0);
    loanRow->addWidget(makeLoanArea());
    column->addLayout(loanRow);
    column->addStretch(1);
    // The loan area has nothing to store: its controls are read-only, and editLoan writes the loan
    // fields into the record directly.
    parts.bindings.custom([this](TNMediaItem& r) { showLoan(r); }, [](TNMediaItem&) { return true; });
}

QWidget* OtherTab::makeLoanArea() {
    auto* group = new QGroupBox(QString::fromUtf8("Půjčka"), this);
    group->setObjectName("group15Pujcka");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    const auto addRow = [grid](int row, QLabel* caption, QWidget* value) {
        caption->setBuddy(value);  // names the value for screen readers
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1, Qt::AlignLeft);
    };
    lent_ = new QLabel(group);
    lent_->setObjectName("label15Pujceno");
    addRow(0, new QLabel(QString::fromUtf8("Půjčeno:"), group), lent_);
    borrower_ = new QLabel(group);
    borrower_->setObjectName("label15Pujcujici");
    // A label otherwise guesses the format, and a name that looks like markup would be rendered
    // instead of shown as written.
    borrower_->setTextFormat(Qt::PlainText);
    addRow(1, new QLabel(QString::fromUtf8("Půjčující:"), group), borrower_);
    lentOnLabel_ = new QLabel(QString::fromUtf8("Půjčeno dne:"), group);
    lentOn_ = makeDatePicker("date15PujcenoDne", group);
    addRow(2, lentOnLabel_, lentOn_);
    dueLabel_ = new QLabel(QString::fromUtf8("Má vrátit dne:"), group);
    due_ = makeDatePicker("date15MaVratitDne", group);
    addRow(3, dueLabel_, due_);
    // The dates are for reading only; without the popup and the step buttons they do not look
    // editable. Changes go through the loan page.
    for (QDateEdit* picker : {lentOn_, due_}) {
        picker->setReadOnly(true);
        picker->setCalendarPopup(false);
        picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    }
    editLoan_ = new QPushButton(QString::fromUtf8("Upravit půjčku"), group);
    editLoan_->setObjectName("btn15UpravitPujcku");
    connect(editLoan_, &QPushButton::clicked, this, &OtherTab::editLoan);
    grid->addWidget(editLoan_, 4, 1, Qt::AlignLeft);
    return group;
}

// The record's Pujceno flag decides what is visible; the loan list only supplies the borrower and
// the dates.
void OtherTab::showLoan(const TNMediaItem& record) {
    const bool lent = record.Pujceno;
    lent_->setText(lent ? QStringLiteral("ANO") : QStringLiteral("NE"));
    // The borrower's row stays visible for a record that is not lent, unlike the date rows, so its
    // text has to be emptied.
    if (!lent) borrower_->clear();
    // A negative loan number means the record names no loan, and the list is not searched then.
    const int32_t at = lent && record.IDPujcky >= 0 ? loans_.findById(record.IDPujcky) : -1;
    if (at >= 0) {
        const TNMediaPujcka& loan = loans_[at];
        borrower_->setText(toQString(loan.borrower.fullName));
        lentOn_->setDate(toQDate(loan.lentOn));
        due_->setDate(toQDate(loan.due));
    }
    // The element type is spelled out because labels and date pickers are different pointer types,
    // from which no common type would be deduced.
    for (QWidget* part : std::initializer_list<QWidget*>{lentOnLabel_, lentOn_, dueLabel_, due_})
        part->setVisible(lent);
    editLoan_->setVisible(lent);
    editLoan_->setEnabled(lent);
}

// Edits the record's current loan or starts a new one, then takes the outcome over into the
// working record. The code below the dialog calls relies on UniDialog returning only when the loan
// page is done.
void OtherTab::editLoan() {
    auto* dialog = qobject_cast<TfrmUnidlg*>(window());
    if (!dialog) return;
    TNMediaItem& record = parts_.record();
    const TNMediaList& list = parts_.list;
    // The working record is a copy, so its place in the catalogue is found by ID. The result is
    // negative for a record that is not in the catalogue yet.
    const int32_t stored = list.indexOfId(record.ID);
    const int32_t at = record.IDPujcky >= 0 ? loans_.findById(record.IDPujcky) : -1;
    if (at >= 0) {
        // An existing loan is opened by its own id, with -1 for the record's position; the other
        // call passes the position and -1 for the loan.
        dialog->UniDialog(cz("Pujcka"), -1, loans_[at].id);
    } else if (stored >= 0) {
        // The active loan is gone (a copy of a lent record has none): a new loan for this
        // record rather than one tied to no record.
        dialog->UniDialog(cz("Pujcka"), stored, -1);
    } else {
        return;
    }
    // Saving a loan has already brought the catalogue's record into step with it, so closing
    // the editor without saving leaves record and loan agreeing; the working copy follows.
    if (stored >= 0) {
        // Only the two loan fields are copied, so other unsaved changes in the working record are
        // kept.
        const RecordView kept = list.view(stored);
        record.Pujceno = kept.Pujceno();
        record.IDPujcky = kept.IDPujcky();
    } else if (const int32_t loan = loans_.findById(record.IDPujcky); loan >= 0) {
        // A record that is not in the catalogue has no stored state to follow, so the flag comes
        // from the loan itself: lent as long as it is not returned.
        record.Pujceno = !loans_[loan].returned;
    }
    showLoan(record);
}
