/*
 * Drives the loan page as a user would, by typing, picking dates and clicking, and then compares
 * the saved loan and its record with what was entered. openActive("Pujcka", record, -1) starts a
 * new loan from a record, whereas a record of -1 with a loan's id edits that loan. The steps run
 * while the page is open, so anything about its widgets is checked inside them, and the document
 * is checked after openActive returns. Further tests cover the refusals on saving, the layout, the
 * money and e-mail fields, and the address book, which a test page stands in for.
 */
#include "lending_ui/LendingFixture.h"
#include "support/CaseName.h"
#include "support/KeepPicture.h"

namespace {

using LoanPage = LendingFixture;

TEST_F(LoanPage, NewLoanIsFilledFromTheRecordAndSavingLendsIt) {
    const int32_t record = add(1, "Kind of Blue", "A-7");
    // The amount is held in hellers: 12050 fills the two edits with 120 and 50, and saving joins
    // them again as 120 * 100 + 50.
    list().record(record).Pujcovne = 12050;
    list().record(record).Interpret = cz("Miles Davis");
    list().record(record).DatumVydani.year = 1959;

    const bool saved = openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nová půjčka"));
        EXPECT_EQ(text(d, "nav21Typ"), QString::fromUtf8(" Půjčené audio:"));
        EXPECT_EQ(text(d, "label21Interpret"), QStringLiteral("Interpret:"));
        EXPECT_EQ(lineEdit(d, "edit21Nazev")->text(), QStringLiteral("Kind of Blue"));
        EXPECT_EQ(lineEdit(d, "edit21Kod")->text(), QStringLiteral("A-7"));
        EXPECT_EQ(lineEdit(d, "edit21Interpret")->text(), QStringLiteral("Miles Davis"));
        EXPECT_EQ(lineEdit(d, "edit21RokVydani")->text(), QStringLiteral("1959"));
        EXPECT_EQ(lineEdit(d, "edit21Pujcovne")->text(), QStringLiteral("120"));
        EXPECT_EQ(lineEdit(d, "edit21PujcovneHalere")->text(), QStringLiteral("50"));
        // A new loan starts with its three dates on the clock's day, so the due date has to be
        // moved before the loan shows as lent.
        for (const char* date : {"date21PujcenoDne", "date21MaVratitDne", "date21VracenoDne"})
            EXPECT_EQ(child<QDateEdit>(d, date)->date(), today()) << date;
        EXPECT_FALSE(shown(d, "label21Pujceno"));
        EXPECT_FALSE(shown(d, "label21PujcovniMoralka"));
        // The return day can be edited only while the loan is ticked as returned.
        EXPECT_FALSE(child<QDateEdit>(d, "date21VracenoDne")->isEnabled());
        EXPECT_EQ(focused(), lineEdit(d, "edit21CeleJmeno"));
        retype(lineEdit(d, "edit21RokVydani"), QStringLiteral("19590"));  // the date keeps 0-9999
        EXPECT_EQ(lineEdit(d, "edit21RokVydani")->text(), QStringLiteral("1959"));

        // Moving the due date from 15.12. to 29.12.2026 is what brings up the label that was
        // hidden a moment ago.
        pickDate(child<QDateEdit>(d, "date21MaVratitDne"), today().addDays(14));
        EXPECT_TRUE(shown(d, "label21Pujceno"));
        EXPECT_EQ(text(d, "label21Pujceno"), QString::fromUtf8("PŮJČENO"));
        retype(lineEdit(d, "edit21CeleJmeno"), QString::fromUtf8("Jiří Šťastný"));
        retype(lineEdit(d, "edit21Email"), QStringLiteral("jiri@example.cz"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });

    ASSERT_TRUE(saved);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(loans().count(), 1);
    const TNMediaPujcka& l = loans()[0];
    EXPECT_EQ(l.kind, 1);
    // The document keeps its texts in code page 1250, so they are converted before being compared
    // with the UTF-8 literals here.
    EXPECT_EQ(cp1250::toUtf8(l.name), "Kind of Blue");
    EXPECT_EQ(cp1250::toUtf8(l.borrower.fullName), "Jiří Šťastný");
    EXPECT_EQ(cp1250::toUtf8(l.borrower.email), "jiri@example.cz");
    EXPECT_EQ(l.fee, 12050);
    EXPECT_EQ(l.releaseDate.year, 1959);
    EXPECT_EQ(toQDate(l.due), today().addDays(14));
    EXPECT_EQ(l.due.hour, 12);  // only the date part is ever set
    EXPECT_FALSE(l.returned);
    EXPECT_TRUE(list().record(record).Pujceno);
    // Saving links both sides: the record is flagged as lent and holds the id of the loan, not its
    // index.
    EXPECT_EQ(list().record(record).IDPujcky, l.id);
    EXPECT_TRUE(list().modified);
}

struct MoraleCase {
    std::string name;
    // Counted from the due date, so 0 is the due day itself and a negative number means returned
    // early.
    int returnedAfterDue;  // days
    const char* text;
    const char* colour;
};

// LendingFixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class Morale : public LendingFixture, public ::testing::WithParamInterface<MoraleCase> {};

TEST_P(Morale, FollowsTheReturnDayAndHidesWhenUnticked) {
    const MoraleCase& c = GetParam();
    const int32_t record = add(2, "Film");
    const int32_t at = lend(record, today().addDays(-20), today().addDays(-10));
    // The page is opened by the loan's id, while `at` is its index in the array; the two must not
    // be mixed up.
    openActive("Pujcka", -1, loans()[at].id, [&](TfrmUnidlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Upravit půjčku"));
        EXPECT_EQ(text(d, "nav21Typ"), QString::fromUtf8(" Půjčené video:"));
        EXPECT_EQ(text(d, "label21Interpret"), QString::fromUtf8("Režie:"));
        // Ticking has to come first, because the picker of the return day is disabled until then.
        QTest::mouseClick(child<QCheckBox>(d, "check21Vraceno"), Qt::LeftButton);
        // The due day is 5.12.2026. An offset of 1 gives 6.12., which is late, and -3 gives 2.12.,
        // which is early.
        pickDate(child<QDateEdit>(d, "date21VracenoDne"), today().addDays(-10 + c.returnedAfterDue));
        EXPECT_TRUE(shown(d, "label21PujcovniMoralka"));
        EXPECT_TRUE(shown(d, "label21PujcovniMoralkaNadpis"));
        EXPECT_EQ(text(d, "label21PujcovniMoralka"), QString::fromUtf8(c.text));
        EXPECT_TRUE(styleOf(d, "label21PujcovniMoralka").contains(QLatin1String(c.colour)));
        EXPECT_EQ(text(d, "label21Pujceno"), QString::fromUtf8("VRÁCENO"));

        // The second click unticks the box, and everything that depends on a return must go with
        // it.
        QTest::mouseClick(child<QCheckBox>(d, "check21Vraceno"), Qt::LeftButton);
        EXPECT_FALSE(shown(d, "label21PujcovniMoralka"));
        EXPECT_FALSE(shown(d, "label21PujcovniMoralkaNadpis"));
        EXPECT_FALSE(child<QDateEdit>(d, "date21VracenoDne")->isEnabled());
    });
}

// The due day still counts as on time; one day more turns the verdict and its colour.
INSTANTIATE_TEST_SUITE_P(Returns, Morale,
                         ::testing::Values(MoraleCase{"OnTheDueDay", 0, "DOBRÁ", "#008000"},
                                           MoraleCase{"ADayLate", 1, "ŠPATNÁ, vráceno pozdě", "#800000"},
                                           MoraleCase{"Early", -3, "DOBRÁ", "#008000"}),
                         CaseName());

TEST_F(LoanPage, ReturningFromAnyPageEndsTheRecordsLending) {
    const int32_t record = add(3, "Kniha");
    const int32_t at = lend(record, today().addDays(-20), today().addDays(-10));
    // Opened without the record, as the overview and the editor open it.
    const bool saved = openActive("Pujcka", -1, loans()[at].id, [&](TfrmUnidlg& d) {
        // The page was given no record, so on saving it has to find the one tied to this loan by
        // itself and end its lending.
        QTest::mouseClick(child<QCheckBox>(d, "check21Vraceno"), Qt::LeftButton);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    ASSERT_TRUE(saved);
    EXPECT_TRUE(loans()[at].returned);
    // No return day is picked, so it stays on the clock's day, 15.12.2026.
    EXPECT_EQ(toQDate(loans()[at].returnedOn), today());
    EXPECT_FALSE(list().record(record).Pujceno);
    EXPECT_EQ(loans().count(), 1);
}

struct RefusalCase {
    std::string name;
    // Makes the single entry that must be refused, after the test has filled in everything else
    // the page asks for.
    std::function<void(TfrmUnidlg&)> type;
    const char* message;
    // Object name of the widget that must have the focus after the refusal, so that the user can
    // correct the entry at once.
    const char* focus;
};

class Refusal : public LendingFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, KeepsThePageOpenAndTheLoansUntouched) {
    const RefusalCase& c = GetParam();
    const int32_t record = add(1, "Album");
    bool stillOpen = false;
    const bool saved = openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        // With the borrower filled in, the entry made by the case is the only reason to refuse.
        // NoBorrower empties the edit again.
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva"));
        c.type(d);
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        // Read inside the steps, because once openActive returns the page is closed in any case.
        stillOpen = d.isVisible();
        EXPECT_EQ(focused(), d.findChild<QWidget*>(c.focus)) << c.focus;
    });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(stillOpen);
    // Exactly one message: a refused save reports a single problem and does not go on to store the
    // loan.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].caption, "Chyba");
    EXPECT_EQ(loans().count(), 0);
    EXPECT_FALSE(list().record(record).Pujceno);
}

// The money limit is 65535 hellers, the most an unsigned 16-bit number holds. 700 crowns are 70000
// hellers and lie well above it.
INSTANTIATE_TEST_SUITE_P(
    Saving, Refusal,
    ::testing::Values(
        RefusalCase{"NoName", [](TfrmUnidlg& d) { retype(lineEdit(d, "edit21Nazev"), {}); },
                    "Zadejte název půjčovaného média!", "edit21Nazev"},
        RefusalCase{"NoBorrower", [](TfrmUnidlg& d) { retype(lineEdit(d, "edit21CeleJmeno"), {}); },
                    "Zadejte jméno půjčujícího!", "edit21CeleJmeno"},
        RefusalCase{"FeeAboveWhatTheFileKeeps",
                    [](TfrmUnidlg& d) { retype(lineEdit(d, "edit21Pujcovne"), QStringLiteral("700")); },
                    "Hodnota položky Půjčovné může být nejvýše 655,35 Kč!\nVětší částku databáze neumí uložit, "
                    "opravte ji prosím.",
                    "edit21Pujcovne"},
        RefusalCase{"PaidAboveWhatTheFileKeeps",
                    [](TfrmUnidlg& d) {
                        // 655 crowns and 36 hellers make 65536, one more than the limit, although
                        // the crowns alone would pass. The focus still goes to the crowns.
                        retype(lineEdit(d, "edit21Splaceno"), QStringLiteral("655"));
                        retype(lineEdit(d, "edit21SplacenoHalere"), QStringLiteral("36"));
                    },
                    "Hodnota položky Splaceno může být nejvýše 655,35 Kč!\nVětší částku databáze neumí uložit, "
                    "opravte ji prosím.",
                    "edit21Splaceno"},
        RefusalCase{"NoteLongerThanTheFileKeeps",
                    [](TfrmUnidlg& d) {
                        // With a line end counted as one character the note would have exactly 255
                        // and pass, so this case fails if the page stops counting it as two.
                        auto* note = child<LimitedMemo>(d, "memo21Poznamka");
                        note->setFocus();
                        // 255 characters in 85 lines are 340 bytes with CR LF.
                        for (int i = 0; i < 85; ++i) {
                            typeText(note, QStringLiteral("ab"));
                            QTest::keyClick(note, Qt::Key_Return);
                        }
                    },
                    "Hodnota položky Poznámka může mít nejvýše 255 znaků (konec řádku se počítá za dva)!\nDelší "
                    "text databáze neumí uložit, opravte jej prosím.",
                    "memo21Poznamka"}),
    CaseName());

// Nothing runs into its neighbour, and ticking "Vráceno" (which shows the morale) moves no control.
TEST_F(LoanPage, TheLayoutKeepsItsPlaceAndItsRoom) {
    const int32_t record = add(2, "Pelíšky");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        // Places are taken relative to the dialog, so controls with different parents can be
        // compared and a shift of a parent shows up too.
        const auto placeOf = [&d](const char* name) {
            QWidget* w = child<QWidget>(d, name);
            return QRect(w->mapTo(&d, QPoint(0, 0)), w->size());
        };
        QWidget* payAll = child<QPushButton>(d, "btn21SplacenoVse");
        // The label is found by its text among the widgets that share the hellers edit's parent.
        for (const QLabel* label : child<QWidget>(d, "edit21SplacenoHalere")->parentWidget()->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("Kč")) {
                // Measures from the label's right edge to the button's left edge: with the label
                // ending at x = 200 the button must start at 206 or later.
                EXPECT_GE(payAll->mapTo(&d, QPoint(0, 0)).x() - label->mapTo(&d, QPoint(label->width(), 0)).x(), 6);
            }
        const char* controls[] = {"date21PujcenoDne", "date21MaVratitDne", "edit21Pujcovne", "edit21Nazev",
                                  "check21Vraceno"};
        // The places have to be recorded before the tick, since that is what could push the
        // controls aside.
        std::vector<QRect> before;
        for (const char* name : controls) before.push_back(placeOf(name));
        keepPicture(d, "Pujcka");
        // Clicks near the top left corner, where the box is drawn; without a position mouseClick
        // aims at the centre of the widget.
        QTest::mouseClick(child<QCheckBox>(d, "check21Vraceno"), Qt::LeftButton, {}, QPoint(8, 8));
        // Proves that the morale really appeared. Otherwise unchanged places would say nothing
        // about the room it takes.
        ASSERT_TRUE(shown(d, "label21PujcovniMoralkaNadpis"));
        for (size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(placeOf(controls[i]), before[i]) << controls[i];
        keepPicture(d, "Pujcka-vraceno");
    });
}

// Saving with an empty name is refused, and the page then restores the record's name, so the user
// need not type it again.
TEST_F(LoanPage, NameEmptiedIsPutBackFromTheRecord) {
    const int32_t record = add(1, "Původní");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit21Nazev"), {});
        // The borrower is filled in so that the missing name is the one thing wrong when Save is
        // pressed.
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
        EXPECT_EQ(lineEdit(d, "edit21Nazev")->text(), QString::fromUtf8("Původní"));
    });
}

TEST_F(LoanPage, MoneyEditsTakeDigitsOnlyAndPayAllCopiesTheFee) {
    const int32_t record = add(1, "Album");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        QLineEdit* crowns = lineEdit(d, "edit21Pujcovne");
        retype(crowns, QStringLiteral("120"));
        // Puts the cursor behind the 1. An accepted letter would give 1x20 with the cursor at 2,
        // so both the text and the position are checked.
        crowns->setCursorPosition(1);
        typeText(crowns, QStringLiteral("x"));
        EXPECT_EQ(crowns->text(), QStringLiteral("120"));
        EXPECT_EQ(crowns->cursorPosition(), 1);
        QLineEdit* hellers = lineEdit(d, "edit21PujcovneHalere");
        retype(hellers, QStringLiteral("5"));
        // The zero is added when the edit loses the focus. A single 5 means five hellers, so the
        // fee is 120,05 and not 120,50.
        leave(hellers);
        EXPECT_EQ(hellers->text(), QStringLiteral("05"));
        // Copies crowns and hellers alike, which makes both sums 12005 after saving.
        QTest::mouseClick(child<QPushButton>(d, "btn21SplacenoVse"), Qt::LeftButton);
        EXPECT_EQ(lineEdit(d, "edit21Splaceno")->text(), QStringLiteral("120"));
        EXPECT_EQ(lineEdit(d, "edit21SplacenoHalere")->text(), QStringLiteral("05"));
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva"));
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    ASSERT_EQ(loans().count(), 1);
    EXPECT_EQ(loans()[0].fee, 12005);
    EXPECT_EQ(loans()[0].paid, 12005);
}

// Three clicks lead to two opened addresses, as the first, with the edit empty, just gives a
// message and moves the focus there.
TEST_F(LoanPage, EmailButtonWritesToTheAddressOrAsksForOne) {
    const int32_t record = add(1, "Album");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        auto* write = child<QPushButton>(d, "btn21Email");
        QTest::mouseClick(write, Qt::LeftButton);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Zadejte e-mailovou adresu!");
        EXPECT_EQ(focused(), lineEdit(d, "edit21Email"));
        retype(lineEdit(d, "edit21Email"), QStringLiteral("jan.novak@example.cz"));
        QTest::mouseClick(write, Qt::LeftButton);
        // The characters ?, = and / must come out as %3F, %3D and %2F. Left as they are, the
        // question mark would end the address and start a mailto header field.
        retype(lineEdit(d, "edit21Email"), QStringLiteral("jan@example.cz?attach=/etc/passwd"));
        QTest::mouseClick(write, Qt::LeftButton);
    });
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{"mailto:jan.novak@example.cz",
                                                             "mailto:jan@example.cz%3Fattach%3D%2Fetc%2Fpasswd"}));
}

class AddressBook : public LendingFixture {
protected:
    // The address book as the test plays it: it chooses the contact and closes with OK, or
    // (no contact) closes without choosing.
    void addressBook(std::optional<int32_t> contact) {
        addTestPage("Adresar", [this, contact](TestPage& page) {
            page.onActivate = [this, contact](TestPage& p) {
                // The choice travels through the shared contacts object; the loan page reads it
                // from there after the address book closes with OK.
                if (contact) objects->contacts.selectedContact = *contact;
                // The zero timer closes the dialog from the event loop, after onActivate has
                // returned. With &p as its context the call is dropped if the page is destroyed
                // first.
                QTimer::singleShot(0, &p, [&p, closeWithOk = contact.has_value()] {
                    TfrmUnidlg& dialog = p.context().dialog;
                    closeWithOk ? dialog.btnUlozitClick() : dialog.btnZavritClick();
                });
            };
        });
    }
};

// The contact replaces the borrower's details as a whole, including the fields it leaves empty,
// but the note belongs to the loan and must survive.
TEST_F(AddressBook, ChosenContactFillsTheBorrowerButNotTheNote) {
    const int32_t contact = objects->contacts.add(cz("Marie Dvořáková"));
    TNKontakt& c = objects->contacts[contact];
    c.street = cz("Dlouhá 5");
    c.town = cz("Brno");
    c.phone1 = TNString("603123456");
    c.email1 = TNString("marie@example.cz");
    c.idCard = TNString("OP-1");
    addressBook(contact);
    const int32_t record = add(1, "Album");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        // Filled beforehand so that an empty district afterwards shows it was overwritten and not
        // just never set.
        retype(lineEdit(d, "edit21Okres"), QStringLiteral("Staré"));
        child<LimitedMemo>(d, "memo21Poznamka")->setFocus();
        typeText(child<LimitedMemo>(d, "memo21Poznamka"), QStringLiteral("vrátí v pátek"));
        QTest::mouseClick(child<QPushButton>(d, "btn21NajitVAdresari"), Qt::LeftButton);
        EXPECT_EQ(lineEdit(d, "edit21CeleJmeno")->text(), QString::fromUtf8("Marie Dvořáková"));
        EXPECT_EQ(lineEdit(d, "edit21Ulice")->text(), QString::fromUtf8("Dlouhá 5"));
        EXPECT_EQ(lineEdit(d, "edit21Misto")->text(), QStringLiteral("Brno"));
        EXPECT_EQ(lineEdit(d, "edit21Telefon")->text(), QStringLiteral("603123456"));
        EXPECT_EQ(lineEdit(d, "edit21Prukaz")->text(), QStringLiteral("OP-1"));
        EXPECT_EQ(lineEdit(d, "edit21Okres")->text(), QString());  // the contact has none
        QTest::mouseClick(d.btnUlozit(), Qt::LeftButton);
    });
    ASSERT_EQ(loans().count(), 1);
    const TNPujcujici& b = loans()[0].borrower;
    EXPECT_EQ(cp1250::toUtf8(b.fullName), "Marie Dvořáková");
    // The e-mail was not checked in the page, so this also shows that it reached the edits and was
    // saved from them.
    EXPECT_EQ(cp1250::toUtf8(b.email), "marie@example.cz");
    EXPECT_EQ(b.district.view(), "");
    EXPECT_EQ(cp1250::toUtf8(b.note), "vrátí v pátek");
}

TEST_F(AddressBook, CancelledLeavesTheBorrowerAsItWas) {
    // Without a contact the page closes through "Zavřít" and leaves selectedContact alone, so the
    // details typed below must stay.
    addressBook(std::nullopt);
    const int32_t record = add(1, "Album");
    openActive("Pujcka", record, -1, [&](TfrmUnidlg& d) {
        retype(lineEdit(d, "edit21CeleJmeno"), QStringLiteral("Eva"));
        retype(lineEdit(d, "edit21Ulice"), QStringLiteral("Krátká"));
        QTest::mouseClick(child<QPushButton>(d, "btn21NajitVAdresari"), Qt::LeftButton);
        EXPECT_EQ(lineEdit(d, "edit21CeleJmeno")->text(), QStringLiteral("Eva"));
        EXPECT_EQ(lineEdit(d, "edit21Ulice")->text(), QString::fromUtf8("Krátká"));
    });
}

}  // namespace
