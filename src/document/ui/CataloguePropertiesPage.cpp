/*
 * Shows the catalogue's descriptive data and password options for editing, and facts about its
 * file as plain labels. activate() copies the list and one setup flag into the widgets. save()
 * converts and checks all texts before it writes the first one back, so a refused save leaves the
 * catalogue as it was. The password itself is set on another page, opened by the button; the tick
 * here only switches the list's flag.
 */
#include "document/ui/CataloguePropertiesPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

#include "core/Cp1250.h"
#include "core/TNSetupItem.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/NumericFields.h"
#include "mainwindow/ProgramObjects.h"

namespace {

constexpr int kPageWidth = 480;
// The edit boxes count UTF-16 units. A Windows-1250 character takes one unit there and one byte
// when converted, so limiting the boxes to 255 is enough and save() needs a length check for the
// note only.
constexpr int kMaxHeaderText = 255;  // one-byte length in the file
constexpr int kMaxNote = 65535;      // two-byte length

QString u(const char* text) { return QString::fromUtf8(text); }

QString stamp(const TNDatumCas& t) {
    char text[48];
    std::snprintf(text, sizeof text, "%u.%u.%04u %02u:%02u:%02u", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return QString::fromLatin1(text);
}

// Makes a value label that has no member pointer. The object name is the only way activate() finds
// it again, so the name must be the same in both places. Mouse selection lets the user copy a
// value such as the file path.
QLabel* info(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

// Returns false in every case so that save() can refuse and leave in one statement; the focus ends
// on the field the message names.
bool refuse(Platform& platform, const char* caption, QWidget* control) {
    platform.showError(unstorableTextText(caption));
    control->setFocus();
    return false;
}

}  // namespace

CataloguePropertiesPage::CataloguePropertiesPage(PageContext& context)
    : DialogPage(context),
      editNazev_(new QLineEdit(this)),
      editVlastnik_(new QLineEdit(this)),
      memoPoznamka_(new QPlainTextEdit(this)),
      checkChranit_(new QCheckBox(u("Chránit přístup do databáze heslem"), this)),
      btnHeslo_(new QPushButton(u("Nastavit heslo"), this)),
      checkPamatovat_(new QCheckBox(u("Pamatovat heslo"), this)) {
    editNazev_->setObjectName("edit20Nazev");
    editNazev_->setMaxLength(kMaxHeaderText);
    editVlastnik_->setObjectName("edit20Vlastnik");
    editVlastnik_->setMaxLength(kMaxHeaderText);
    // QPlainTextEdit has no maximum length to set, which is why the note's size is checked in
    // save().
    memoPoznamka_->setObjectName("memo20Poznamka");
    memoPoznamka_->setFixedHeight(70);
    checkChranit_->setObjectName("check20Chranit");
    btnHeslo_->setObjectName("btn20Heslo");
    checkPamatovat_->setObjectName("check20Pamatovat");

    QVBoxLayout* column = page_layout::column(this);
    auto* form = new QFormLayout;
    form->addRow(u("Název databáze:"), editNazev_);
    form->addRow(u("Jméno vlastníka:"), editVlastnik_);
    form->addRow(u("Poznámka:"), memoPoznamka_);
    column->addLayout(form);
    column->addSpacing(6);
    column->addWidget(new QLabel(u("Ochrana heslem:"), this));
    column->addWidget(checkChranit_);
    auto* protection = new QHBoxLayout;
    // The left margin sets the button and the remember box in under the tick they depend on.
    protection->setContentsMargins(20, 0, 0, 0);
    protection->addWidget(btnHeslo_);
    protection->addWidget(checkPamatovat_);
    protection->addStretch(1);
    column->addLayout(protection);
    QLabel* hint = page_layout::paragraph(
        u("Heslo brání otevření databáze v tomto programu bez jeho zadání. Soubor databáze však není "
          "šifrován: záznamy v něm mohou přečíst jiné programy. Důvěrná data chraňte také umístěním souboru."),
        this);
    hint->setObjectName("label20Ochrana");
    column->addWidget(hint);
    column->addSpacing(6);
    auto* facts = new QFormLayout;
    facts->addRow(u("Vytvořeno:"), info("label20Vytvoreno", this));
    facts->addRow(u("Aplikací:"), info("label20Aplikace", this));
    facts->addRow(u("Počet záznamů:"), info("label20Pocet", this));
    facts->addRow(u("Cesta souboru:"), info("label20Cesta", this));
    column->addLayout(facts);
    page_layout::fixSize(this, kPageWidth);

    connect(checkChranit_, &QCheckBox::toggled, this, &CataloguePropertiesPage::followProtection);
    // With the page as the connection's context object, Qt drops the connection when the page is
    // destroyed, so the lambda cannot run on a dead page.
    connect(btnHeslo_, &QPushButton::clicked, this,
            [this] { this->context().dialog.UniDialog("NastavitHesloDatabaze", 0, 0); });
}

// Reads the tick itself instead of taking the signal's argument, so activate() can call it
// directly too.
void CataloguePropertiesPage::followProtection() {
    btnHeslo_->setEnabled(checkChranit_->isChecked());
    checkPamatovat_->setEnabled(checkChranit_->isChecked());
}

void CataloguePropertiesPage::activate() {
    const ProgramObjects& o = context().objects;
    const TNMediaList& list = o.document.list;
    editNazev_->setText(toQString(list.name));
    editVlastnik_->setText(toQString(list.owner));
    // The list keeps line ends as CR LF while the editor works with LF: "a\r\nb" is shown as
    // "a\nb", and save() turns it back into "a\r\nb".
    memoPoznamka_->setPlainText(toQString(list.note).replace("\r\n", "\n"));
    checkChranit_->setChecked(list.passwordProtected);
    checkPamatovat_->setChecked(o.setup.getFlag("PamatovatHesloDB"));
    // toggled is emitted only when the state really changes. On a fresh page, loading an
    // unprotected catalogue sets an already clear tick and sends nothing, so without this call the
    // button and the remember box would stay enabled.
    followProtection();
    findChild<QLabel*>("label20Vytvoreno")->setText(stamp(list.created));
    findChild<QLabel*>("label20Aplikace")->setText(toQString(list.application));
    findChild<QLabel*>("label20Pocet")->setText(QString::number(list.count()));
    findChild<QLabel*>("label20Cesta")->setText(toQString(list.fileName));
    editNazev_->setFocus();
}

bool CataloguePropertiesPage::save() {
    ProgramObjects& o = context().objects;
    const auto name = fromQString(editNazev_->text());
    if (!name) return refuse(o.platform, "Název databáze", editNazev_);
    const auto owner = fromQString(editVlastnik_->text());
    if (!owner) return refuse(o.platform, "Jméno vlastníka", editVlastnik_);
    // The line ends are expanded before the length is measured, so each break counts as two bytes:
    // 65000 characters, 600 of them breaks, make 65600 and are refused.
    const auto note = fromQString(memoPoznamka_->toPlainText().replace("\n", "\r\n"));
    if (!note) return refuse(o.platform, "Poznámka", memoPoznamka_);
    if (note->length() > kMaxNote) {
        o.platform.showError(cz("Poznámka je příliš dlouhá."));
        memoPoznamka_->setFocus();
        return false;
    }
    // Nothing below can refuse any more. A new check belongs above this point, or a failed save
    // would leave the list half updated.
    TNMediaList& list = o.document.list;
    list.name = *name;
    list.owner = *owner;
    list.note = *note;
    list.passwordProtected = checkChranit_->isChecked();
    // The remember flag lives in the program's setup, not in the catalogue. The password prompt
    // reads and writes the same key, so a change on either page shows on the other.
    o.setup.setInt("PamatovatHesloDB", checkPamatovat_->isChecked() ? 1 : 0, setupType::Flag);
    list.markChanged(false, true);
    return true;
}
