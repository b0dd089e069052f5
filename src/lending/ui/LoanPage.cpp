/*
 * Builds and runs the page on which one loan is entered or edited. It works on the document's
 * workingLoan instead of the stored loan: prepare() fills that from the list or, for a new loan,
 * from a catalogue record, activate() shows it, and save() takes the controls into it and hands it
 * to the list. Dates are already taken over while the user edits, because the state labels depend
 * on them; the other fields wait for save(). Texts the user did not modify are not converted back,
 * so they stay as stored.
 */
#include "lending/ui/LoanPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "core/Cp1250.h"
#include "core/CzechPlural.h"
#include "core/TextHelpers.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/NumericFields.h"
#include "lending/LoanLimits.h"
#include "lending/LoanMorale.h"
#include "lending/LoanRecordTie.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/FieldGrid.h"
#include "widgets/RecordBindings.h"

namespace {

constexpr int kTextLength = 255;
// Counted in stored bytes, with a line end as two, whereas kTextLength is applied by the edits to
// characters.
constexpr int kNoteBytes = 255;

// Joins an edit's caption and object name with the loan field it edits and the contact member that
// findInAddressBook() copies into it.
struct BorrowerLine {
    LoanField field;
    const char* caption;
    const char* name;
    TNString TNKontakt::*contact;
};

// The borrower's edits, in the order of the loan's texts, with the contact field each takes.
constexpr std::array<BorrowerLine, 11> kBorrowerLines{{
    {LoanField::FullName, "Celé jméno:", "edit21CeleJmeno", &TNKontakt::fullName},
    {LoanField::Street, "Ulice:", "edit21Ulice", &TNKontakt::street},
    {LoanField::Postcode, "PSČ:", "edit21PSC", &TNKontakt::postcode},
    {LoanField::Town, "Místo:", "edit21Misto", &TNKontakt::town},
    {LoanField::District, "Okres:", "edit21Okres", &TNKontakt::district},
    {LoanField::Region, "Kraj:", "edit21Kraj", &TNKontakt::region},
    {LoanField::Country, "Stát:", "edit21Stat", &TNKontakt::country},
    {LoanField::Landline, "Pevná linka:", "edit21PevnaLinka", &TNKontakt::landline},
    {LoanField::IdCard, "Průkaz:", "edit21Prukaz", &TNKontakt::idCard},
    {LoanField::Phone, "Telefon:", "edit21Telefon", &TNKontakt::phone1},
    {LoanField::Email, "E-mail:", "edit21Email", &TNKontakt::email1},
}};

// Looks the field up in kBorrowerTexts. The note is the answer for whatever field the table lacks,
// so a field that does not belong to the borrower must not be passed in.
TNString& borrowerText(TNMediaPujcka& loan, LoanField field) {
    for (const auto& t : kBorrowerTexts)
        if (t.field == field) return loan.borrower.*t.member;
    return loan.borrower.note;
}

struct KindLook {
    const char* header;
    const char* artist;
};
// Header and artist caption for a kind of medium. Kinds other than 1 to 3 get a neutral header,
// for example the 0 that a new loan keeps when it has no valid record.
KindLook kindLook(int32_t kind) {
    switch (kind) {
        case 1:
            return {" Půjčené audio:", "Interpret:"};
        case 2:
            return {" Půjčené video:", "Režie:"};
        case 3:
            return {" Půjčená kniha:", "Autor:"};
        default:
            return {" Půjčené médium:", "Interpret:"};
    }
}

// A caption that names its control, for the keyboard and for screen readers.
QLabel* captionOf(const char* text, QWidget* control) {
    // The label goes into the control's own parent, so the control must have been given one
    // before.
    auto* label = new QLabel(QString::fromUtf8(text), control->parentWidget());
    label->setBuddy(control);
    return label;
}

QLabel* heading(const char* text, QWidget* parent, const char* name = "") {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The limit holds for typing and counts characters; whether the text fits the file is decided by
// firstUnstorableField() when saving.
QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(kTextLength);
    return edit;
}

// A mail address outside the letters, digits and ".@_+-" is percent-encoded, so a typed "?" or
// "&" cannot add headers or attachments to the message the mail program opens.
TNString mailtoAddress(std::string_view address) { return TNString("mailto:" + percentEncoded(address, ".@_+-")); }

TNString noteTooLongText() {
    return cz("Hodnota položky Poznámka může mít nejvýše " + countedNoun(kNoteBytes, nouns::kZnak) +
              " (konec řádku se počítá za dva)!\nDelší text databáze neumí uložit, opravte jej prosím.");
}

}  // namespace

LoanPage::LoanPage(PageContext& context) : DialogPage(context) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(10, 8, 10, 8);
    columns->setSpacing(14);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(makeMediumPart());
    left->addWidget(makeLoanPart());
    left->addStretch(1);
    columns->addLayout(left, 1);
    columns->addWidget(makeBorrowerPart(), 1);
    // The search goes by type through the whole page, so it must come after the three parts have
    // been built. A field that refuses its number gets the focus back.
    for (NumericEdit* number : findChildren<NumericEdit*>())
        connect(number, &NumericEdit::refusedOnLeaving, this, [number] { number->setFocus(); });
    setMinimumSize(700, 430);
}

QWidget* LoanPage::makeMediumPart() {
    auto* part = new QWidget(this);
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    header_ = heading(" Půjčené médium:", part, "nav21Typ");
    grid->addWidget(header_, 0, 0, 1, 2);
    // The controls are created in the order in which they are shown, since Qt's default tab order
    // follows creation.
    name_ = lineEdit("edit21Nazev", part);
    originalName_ = lineEdit("edit21PuvodniNazev", part);
    originalName_->setToolTip(QString::fromUtf8("Originální název / Původní název"));
    code_ = lineEdit("edit21Kod", part);
    artist_ = lineEdit("edit21Interpret", part);
    // Kept in a member, unlike the other captions, because showLoan() changes its text with the
    // kind of medium.
    artistLabel_ = new QLabel(QStringLiteral("Interpret:"), part);
    artistLabel_->setObjectName("label21Interpret");
    year_ = new NumericEdit(NumericField::RokVydani, context().objects.platform, part);
    year_->setObjectName("edit21RokVydani");
    year_->setFixedWidth(year_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {new QLabel(QString::fromUtf8("Název:"), part), name_},
        {new QLabel(QString::fromUtf8("Originální:"), part), originalName_},
        {new QLabel(QString::fromUtf8("Kód:"), part), code_},
        {artistLabel_, artist_},
        {new QLabel(QString::fromUtf8("Rok vydání:"), part), year_},
    };
    int row = 1;
    for (const auto& [caption, control] : rows) {
        caption->setBuddy(control);
        grid->addWidget(caption, row, 0);
        // The row moves on only here, after caption and control have shared it. The year stays at
        // the left because its width is fixed; the empty alignment lets the other edits fill their
        // cell.
        grid->addWidget(control, row++, 1, control == year_ ? Qt::AlignLeft : Qt::Alignment());
    }
    return part;
}

// Builds the dates, the "Vráceno" tick, the amounts and the labels for state and morale. A changed
// date or tick leads to refreshState(), which is the one place that sets those labels.
QWidget* LoanPage::makeLoanPart() {
    Platform& platform = context().objects.platform;
    auto* part = new QWidget(this);
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(2, 1);
    grid->addWidget(heading(" Informace o půjčce:", part), 0, 0, 1, 3);

    // Both arrays run parallel to dates_: 0 is lent, 1 due, 2 returned. The layout below and
    // refreshState() rely on these positions.
    const char* names[] = {"date21PujcenoDne", "date21MaVratitDne", "date21VracenoDne"};
    TNDatumCas TNMediaPujcka::*members[] = {&TNMediaPujcka::lentOn, &TNMediaPujcka::due, &TNMediaPujcka::returnedOn};
    for (size_t i = 0; i < dates_.size(); ++i) {
        dates_[i] = {makeDatePicker(names[i], part), members[i], {}};
        connect(dates_[i].picker, &QDateEdit::dateChanged, this, [this] {
            // showLoan() notes the shown date only after setDate() has sent this signal. Without
            // the guard, takeDates() would see a difference, take it for the user's change and
            // overwrite a stored date that the picker cannot show.
            if (filling_) return;
            dateChanged_ = true;
            refreshState();
        });
    }
    returned_ = new QCheckBox(QString::fromUtf8("Vráceno"), part);
    returned_->setObjectName("check21Vraceno");
    connect(returned_, &QCheckBox::toggled, this, [this] {
        if (!filling_) refreshState();
    });
    grid->addWidget(captionOf("Půjčeno dne:", dates_[0].picker), 1, 0);
    grid->addWidget(dates_[0].picker, 1, 1, Qt::AlignLeft);
    grid->addWidget(captionOf("Má vrátit dne:", dates_[1].picker), 2, 0);
    grid->addWidget(dates_[1].picker, 2, 1, Qt::AlignLeft);
    grid->addWidget(returned_, 3, 1);
    grid->addWidget(captionOf("Vráceno dne:", dates_[2].picker), 4, 0);
    grid->addWidget(dates_[2].picker, 4, 1, Qt::AlignLeft);

    fee_ = new MoneyEdit(NumericField::Pujcovne, NumericField::PujcovneHalere, platform, part);
    fee_->crowns()->setObjectName("edit21Pujcovne");
    fee_->hellers()->setObjectName("edit21PujcovneHalere");
    paid_ = new MoneyEdit(NumericField::Pujcovne, NumericField::PujcovneHalere, platform, part);
    paid_->crowns()->setObjectName("edit21Splaceno");
    paid_->hellers()->setObjectName("edit21SplacenoHalere");
    auto* payAll = new QPushButton(QString::fromUtf8("Splaceno vše"), part);
    payAll->setObjectName("btn21SplacenoVse");
    payAll->setToolTip(QString::fromUtf8("Nastaví položku Splaceno shodně s položkou Půjčovné"));
    // The button changes only the two edits; the working loan gets the amount when the page is
    // saved.
    connect(payAll, &QPushButton::clicked, this, &LoanPage::payAll);
    grid->addWidget(captionOf("Půjčovné:", fee_->crowns()), 5, 0);
    fee_->nameParts(QString::fromUtf8("Půjčovné"));
    grid->addWidget(fee_, 5, 1, 1, 2);
    grid->addWidget(captionOf("Splaceno:", paid_->crowns()), 6, 0);
    paid_->nameParts(QString::fromUtf8("Splaceno"));
    auto* paidRow = new QHBoxLayout;
    paidRow->setSpacing(12);  // "Kč" must not run into the button
    paidRow->addWidget(paid_);
    paidRow->addWidget(payAll);
    paidRow->addStretch(1);
    grid->addLayout(paidRow, 6, 1, 1, 2);

    state_ = new QLabel(part);
    state_->setObjectName("label21Pujceno");
    state_->setAlignment(Qt::AlignCenter);
    state_->setAutoFillBackground(true);
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);
    state_->setMinimumWidth(110);
    grid->addWidget(state_, 1, 2, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    moraleCaption_ = new QLabel(QString::fromUtf8("Půjčovní morálka:"), part);
    moraleCaption_->setObjectName("label21PujcovniMoralkaNadpis");
    morale_ = new QLabel(part);
    morale_->setObjectName("label21PujcovniMoralka");
    morale_->setFont(bold);
    // The morale shows only for a returned loan; its room is kept, so ticking "Vráceno" moves nothing.
    for (QWidget* w : {static_cast<QWidget*>(moraleCaption_), static_cast<QWidget*>(morale_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    grid->addWidget(moraleCaption_, 7, 0);
    grid->addWidget(morale_, 7, 1, 1, 2);
    return part;
}

QWidget* LoanPage::makeBorrowerPart() {
    auto* part = new QWidget(this);
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    grid->addWidget(heading(" Informace o půjčujícím:", part), 0, 0, 1, 3);
    int row = 1;
    for (size_t i = 0; i < kBorrowerLines.size(); ++i) {
        const BorrowerLine& line = kBorrowerLines[i];
        QLineEdit* edit = lineEdit(line.name, part);
        // Each edit keeps the position of its line in kBorrowerLines. Captions in takeControls(),
        // the contact's texts in findInAddressBook() and the e-mail edit in writeEmail() are found
        // by that shared index.
        borrower_[i] = {line.field, edit};
        auto* caption = new QLabel(QString::fromUtf8(line.caption), part);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, 0);
        if (line.field == LoanField::IdCard) {
            caption->setToolTip(QString::fromUtf8("Číslo průkazu"));
            edit->setToolTip(caption->toolTip());
        }
        // The e-mail edit gives up the third grid column to its button; the other edits span both
        // columns.
        if (line.field == LoanField::Email) {
            auto* write = new QPushButton(QStringLiteral(">>"), part);
            write->setObjectName("btn21Email");
            write->setFixedWidth(write->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
            connect(write, &QPushButton::clicked, this, &LoanPage::writeEmail);
            grid->addWidget(edit, row, 1);
            grid->addWidget(write, row++, 2);
        } else {
            grid->addWidget(edit, row++, 1, 1, 2);
        }
    }
    note_ = new LimitedMemo(kNoteBytes, part);
    note_->setObjectName("memo21Poznamka");
    auto* noteCaption = new QLabel(QString::fromUtf8("Poznámka:"), part);
    noteCaption->setBuddy(note_);
    grid->addWidget(noteCaption, row, 0, Qt::AlignTop);
    grid->addWidget(note_, row++, 1, 1, 2);
    auto* find = new QPushButton(QString::fromUtf8("Najít v adresáři kontaktů"), part);
    find->setObjectName("btn21NajitVAdresari");
    connect(find, &QPushButton::clicked, this, &LoanPage::findInAddressBook);
    grid->addWidget(find, row, 1, 1, 2, Qt::AlignRight);
    return part;
}

// Each call leads to the same object in the document, so whatever the page writes here is seen by
// its other methods at once.
TNMediaPujcka& LoanPage::loan() const { return context().objects.document.loans.workingLoan; }

// For this page context().kind is the position of the lent record in the catalogue list, not a
// kind of medium. A negative or too large value means that there is no record.
bool LoanPage::recordIsValid() const {
    return context().kind >= 0 && context().kind < context().objects.document.list.count();
}

// Decides between editing and a new loan. context().index carries a loan id, not a position; when
// no loan has it, loanIndex_ becomes -1 and save() will add a loan. False comes only from a copy
// that ran out of memory.
bool LoanPage::prepare() {
    ProgramObjects& objects = context().objects;
    TNMediaPujcky& loans = objects.document.loans;
    loanIndex_ = loans.findById(context().index);
    if (loanIndex_ >= 0) return loan().copyFrom(loans[loanIndex_], true);
    // workingLoan is shared and may still hold the loan edited before, so it is emptied before the
    // record's fields go in. Without a valid record it stays empty and the user fills it in.
    loan().clear(objects.clock);
    if (recordIsValid()) {
        const RecordView record = objects.document.list.view(context().kind);
        TNMediaPujcka& l = loan();
        l.kind = record.Typ();
        l.code = record.Kod();
        l.name = record.Nazev();
        l.originalName = record.PuvodniNazev();
        l.artist = record.Interpret();
        l.releaseDate = record.DatumVydani();
        // The record supplies the fee only; the paid amount stays 0.
        l.fee = record.Pujcovne();
    }
    return true;
}

// Depends on loanIndex_, so prepare() must have run. The titles for editing are used for a stored
// loan, and only if the look has them; otherwise the ordinary ones serve.
PageTitles LoanPage::titles(const PageLook& look) const {
    return loanIndex_ >= 0 && look.editTitles ? *look.editTitles : look.titles;
}

void LoanPage::activate() {
    showLoan();
    borrower_[0].edit->setFocus();
    dateChanged_ = false;
}

// Fills the controls from the working loan with filling_ set, so that their signals do nothing on
// the way. refreshState() then runs once, when all the controls agree with the loan.
void LoanPage::showLoan() {
    filling_ = true;
    const TNMediaPujcka& l = loan();
    const KindLook look = kindLook(l.kind);
    header_->setText(QString::fromUtf8(look.header));
    artistLabel_->setText(QString::fromUtf8(look.artist));
    showWhole(code_, toQString(l.code));
    showWhole(name_, toQString(l.name));
    showWhole(originalName_, toQString(l.originalName));
    showWhole(artist_, toQString(l.artist));
    year_->setValue(l.releaseDate.year);
    for (DatePicker& d : dates_) {
        d.picker->setDate(toQDate(l.*d.member));
        // Read back from the picker instead of the loan, because a picker given a date outside its
        // range does not show that date. takeDates() compares with this value to tell a user's
        // change.
        d.shown = d.picker->date();
    }
    returned_->setChecked(l.returned);
    // The loan keeps hundredths of a crown: 1250 is shown as 12 crowns and 50 hellers.
    const Money fee = splitMoney(l.fee), paid = splitMoney(l.paid);
    fee_->crowns()->setValue(fee.crowns);
    fee_->hellers()->setValue(fee.hellers);
    paid_->crowns()->setValue(paid.crowns);
    paid_->hellers()->setValue(paid.hellers);
    for (const BorrowerEdit& b : borrower_) showWhole(b.edit, toQString(borrowerText(loan(), b.field)));
    // The note is stored with CR LF line ends and edited with LF alone; takeControls() turns them
    // back.
    note_->showText(toQString(l.borrower.note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Taken from the memo itself, so that a change the control makes to the text on its own does
    // not count as an edit.
    noteShown_ = note_->text();
    filling_ = false;
    refreshState();
}

// A picker the user has not changed leaves its date as stored, even one it cannot show.
void LoanPage::takeDates() {
    for (const DatePicker& d : dates_)
        if (d.picker->date() != d.shown) setDatePart(loan().*d.member, d.picker->date());
}

// Brings the labels in line with the dates and the tick. The dates are taken first, because both
// the morale and the lent state are worked out from the working loan.
void LoanPage::refreshState() {
    takeDates();
    const bool returned = returned_->isChecked();
    // The tick is tried out on a copy; the working loan itself gets it only in takeControls().
    TNMediaPujcka probe = loan();
    probe.returned = returned;
    const std::optional<LoanMorale> morale = lendingMorale(probe);
    if (morale) {
        morale_->setText(toQString(moraleText(*morale)));
        morale_->setStyleSheet(*morale == LoanMorale::Bad ? QStringLiteral("color: #800000")
                                                          : QStringLiteral("color: #008000"));
    }
    morale_->setVisible(returned);
    moraleCaption_->setVisible(returned);
    dates_[2].picker->setEnabled(returned);

    // A new loan has today in all its dates, so without dateChanged_ the label would show at once.
    // After a change, lent on the 10th and due on the 10th counts as lent, while due on the 9th
    // shows nothing.
    const bool lent = !returned && TNDatumCas::compare(loan().due, loan().lentOn) >= 0 && dateChanged_;
    if (returned) {
        state_->setText(QString::fromUtf8("VRÁCENO"));
        state_->setStyleSheet(QStringLiteral("background: #00FF00; color: black; padding: 4px"));
    } else if (lent) {
        state_->setText(QString::fromUtf8("PŮJČENO"));
        state_->setStyleSheet(QStringLiteral("background: #FF0000; color: white; padding: 4px"));
    }
    // When neither state applies, the label keeps its last text but is hidden.
    state_->setVisible(returned || lent);
}

void LoanPage::payAll() {
    paid_->crowns()->setValue(fee_->crowns()->value());
    paid_->hellers()->setValue(fee_->hellers()->value());
}

void LoanPage::writeEmail() {
    // Position 10 is the e-mail line of kBorrowerLines; a line inserted before it would shift this
    // index.
    QLineEdit* email = borrower_[10].edit;
    // The address comes from the edit, so it may be used before the loan is saved. Text that
    // cannot be converted is refused, as it would be on saving.
    const std::optional<TNString> address = fromQString(email->text().trimmed());
    if (!address) {
        refuse(email, unstorableTextText(fieldName("E-mail:")));
        return;
    }
    if (address->empty()) {
        refuse(email, cz("Zadejte e-mailovou adresu!"));
        return;
    }
    context().objects.platform.openUrl(mailtoAddress(address->view()));
}

void LoanPage::findInAddressBook() {
    TNKontakty& contacts = context().objects.contacts;
    // The address book returns its choice through this member. Clearing it first keeps an earlier
    // choice from being taken when the user picks nobody.
    contacts.selectedContact = -1;
    if (!context().dialog.UniDialog(cz("Adresar"), -1, -1)) return;
    const int32_t chosen = contacts.selectedContact;
    if (chosen < 0 || chosen >= contacts.count()) return;
    const TNKontakt& contact = contacts[chosen];
    // All eleven texts are replaced, so one that is empty in the contact also empties its edit.
    // The note has no counterpart in kBorrowerLines and stays.
    for (size_t i = 0; i < kBorrowerLines.size(); ++i)
        showWhole(borrower_[i].edit, toQString(contact.*kBorrowerLines[i].contact));
    // As if typed: saving takes them.
    for (const BorrowerEdit& b : borrower_) b.edit->setModified(true);
}

// Shows the message, puts the focus on the control at fault and returns false, so a caller can
// refuse and leave in one statement.
bool LoanPage::refuse(QWidget* control, const TNString& message) {
    context().objects.platform.showError(message);
    control->setFocus();
    return false;
}

// The target is written only after the conversion has succeeded; a refused text leaves the old one
// in place.
bool LoanPage::takeText(QWidget* control, const QString& text, TNString& into, const char* caption) {
    const std::optional<TNString> converted = fromQString(text);
    if (!converted) return refuse(control, unstorableTextText(fieldName(caption)));
    into = *converted;
    return true;
}

// Moves the controls into the working loan and stops at the first text that is refused. Fields
// before it have been taken by then, but the list is still untouched, and the next save goes
// through them again.
bool LoanPage::takeControls() {
    TNMediaPujcka& l = loan();
    const std::tuple<QLineEdit*, TNString*, const char*> head[] = {{code_, &l.code, "Kód:"},
                                                                   {name_, &l.name, "Název:"},
                                                                   {originalName_, &l.originalName, "Originální:"},
                                                                   {artist_, &l.artist, "Interpret:"}};
    for (const auto& [edit, text, caption] : head)
        if (edit->isModified() && !takeText(edit, edit->text(), *text, caption)) return false;
    // Only the year is replaced; month and day of the release date stay as stored.
    if (year_->isModified()) l.releaseDate.year = static_cast<uint16_t>(year_->value());
    takeDates();
    l.returned = returned_->isChecked();
    // Amounts are taken whether edited or not: 12 crowns and 50 hellers become 1250.
    l.fee = joinMoney(fee_->crowns()->value(), fee_->hellers()->value());
    l.paid = joinMoney(paid_->crowns()->value(), paid_->hellers()->value());
    for (size_t i = 0; i < borrower_.size(); ++i) {
        const BorrowerEdit& b = borrower_[i];
        if (b.edit->isModified() &&
            !takeText(b.edit, b.edit->text(), borrowerText(l, b.field), kBorrowerLines[i].caption))
            return false;
    }
    const QString note = note_->text();
    // An unchanged note is left alone without conversion. Otherwise each line end grows to two
    // characters, so "a", line end, "b" takes 4 bytes, which is why the limit counts a line end as
    // two.
    return note == noteShown_ || takeText(note_, QString(note).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                                          l.borrower.note, "Poznámka:");
}

// Finds the control to focus for a field that cannot be stored. Borrower fields are searched among
// the edits; the name serves as a last resort, so the caller gets a control for any field.
QWidget* LoanPage::controlOf(LoanField field) const {
    switch (field) {
        case LoanField::Code:
            return code_;
        case LoanField::Name:
            return name_;
        case LoanField::OriginalName:
            return originalName_;
        case LoanField::Artist:
            return artist_;
        case LoanField::Fee:
            return fee_->crowns();
        case LoanField::Paid:
            return paid_->crowns();
        case LoanField::Note:
            return note_;
        default:
            for (const BorrowerEdit& b : borrower_)
                if (b.field == field) return b.edit;
            return name_;
    }
}

// Checks the numbers, then the two required texts, then takes the controls and tests what the file
// can hold, and only then stores the loan. Each refusal shows its reason, sets the focus and
// returns false, with the list unchanged.
bool LoanPage::save() {
    // A number left out of range is reported first; saving with the keyboard does not leave
    // the field being typed in, so that one is checked here.
    for (NumericEdit* number : findChildren<NumericEdit*>()) {
        if (!number->showPendingRefusal()) continue;
        number->setFocus();
        return false;
    }
    // Covers the shortcut case named above: the field still being typed in has not been left, so
    // its range is tested now.
    if (auto* number = qobject_cast<NumericEdit*>(context().dialog.focusWidget()); number && !number->checkRange()) {
        number->setFocus();
        return false;
    }
    ProgramObjects& objects = context().objects;
    if (name_->text().isEmpty()) {
        objects.platform.showError(cz("Zadejte název půjčovaného média!"));
        // Offers the record's name again in place of the emptied one; the save is still refused,
        // so the user sees it first.
        if (recordIsValid()) showWhole(name_, toQString(objects.document.list.view(context().kind).Nazev()));
        name_->setFocus();
        return false;
    }
    if (borrower_[0].edit->text().isEmpty()) return refuse(borrower_[0].edit, cz("Zadejte jméno půjčujícího!"));
    // Must come before the test below, which looks at the working loan and not at the controls.
    if (!takeControls()) return false;
    // The file keeps the amounts in two bytes and the note in 255: one loan it cannot store
    // would make every later save of the catalogue fail.
    if (const std::optional<LoanField> unstorable = firstUnstorableField(loan())) {
        switch (*unstorable) {
            case LoanField::Fee:
                return refuse(fee_->crowns(), amountTooLargeText("Půjčovné"));
            case LoanField::Paid:
                return refuse(paid_->crowns(), amountTooLargeText("Splaceno"));
            case LoanField::Note:
                return refuse(note_, noteTooLongText());
            // The remaining fields are texts and share one message; controlOf() finds the edit it
            // is about.
            default:
                return refuse(controlOf(*unstorable),
                              cz("Text položky je delší, než databáze umí uložit!\nZkraťte jej prosím."));
        }
    }
    int32_t saved = -1;
    {
        // The braces end the lifetime of the hold before the error message below can open.
        const auto hold = objects.document.holdRecords();
        saved =
            saveLoan(objects.document.loans, objects.document.list, loanIndex_, recordIsValid() ? context().kind : -1);
    }
    if (saved < 0) {
        objects.platform.showError(
            cz("Půjčku se nepodařilo uložit do databáze!\nProgram pravděpodobně nemá dostatek paměti.\nUkončete "
               "některé aplikace a opakujte akci. Případně restartujte počítač."));
        return false;
    }
    // Remembered so that saving again from this page writes to the same loan instead of adding a
    // second one.
    loanIndex_ = saved;
    return true;
}
