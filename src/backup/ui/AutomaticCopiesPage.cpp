/*
 * Lets the user set whether one data file is copied automatically, into which folder, and how many
 * copies are kept. The constructor fixes the file from the page's kind and builds the controls,
 * activate fills them from the settings, and save checks the folder and writes the settings back.
 * The enabled flag and the folder have separate keys for each file, while the number of copies is
 * one setting shared by both kinds of the page.
 */
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "backup/ui/BackupPages.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/SharedFolders.h"
#include "core/TNSetupItem.h"
#include "core/TextHelpers.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"

namespace {

// A relative path is refused because its meaning would change with the working directory. Through
// the error code, a folder that cannot be examined counts as missing instead of throwing.
bool isFolder(const TNString& text) {
    std::error_code ec;
    const std::filesystem::path folder = toPath(text);
    return folder.is_absolute() && std::filesystem::is_directory(folder, ec);
}

}  // namespace

AutomaticCopiesPage::AutomaticCopiesPage(PageContext& context)
    : DialogPage(context), file_(context.kind == 1 ? BackedUpFile::Contacts : BackedUpFile::Catalogue) {
    QVBoxLayout* column = page_layout::column(this);
    povolit_ = new QCheckBox(
        QString::fromUtf8(file_ == BackedUpFile::Contacts ? "Povolit automatické zálohování Adresáře kontaktů"
                                                          : "Povolit automatické zálohování databáze Orvanta Lumidex"),
        this);
    povolit_->setObjectName("check16Povolit");
    column->addWidget(povolit_);
    column->addSpacing(8);

    slozka_ = new QLineEdit(this);
    slozka_->setObjectName("diredit16Slozka");
    auto* browse = new QToolButton(this);
    browse->setObjectName("btn16Slozka");
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QString::fromUtf8("Vybrat složku"));
    connect(browse, &QToolButton::clicked, this, &AutomaticCopiesPage::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(slozka_, 1);
    folderRow->addWidget(browse);
    auto* caption = new QLabel(QString::fromUtf8("Do složky:"), this);
    caption->setBuddy(slozka_);
    column->addWidget(caption);
    column->addLayout(folderRow);
    column->addSpacing(8);

    pocet_ = new QSpinBox(this);
    pocet_->setObjectName("spin16Pocet");
    // Qt shows the special value text at the minimum of the range, so 0 reads "všechny". With a
    // minimum of 1 the same text would stand for one copy.
    pocet_->setRange(0, 9999);
    pocet_->setSpecialValueText(QString::fromUtf8("všechny"));
    pocet_->setAccessibleName(QString::fromUtf8("Ponechat nejvýše posledních kopií"));
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QString::fromUtf8("Ponechat nejvýše"), this));
    countRow->addWidget(pocet_);
    countRow->addWidget(new QLabel(QString::fromUtf8("posledních kopií, starší budou smazány"), this), 1);
    column->addLayout(countRow);
    // The size hint covers only what is already in the layout, so it is taken after the last row.
    // A caption wider than the standard page widens the page instead of being cut off.
    const QSize needed = column->sizeHint();
    setFixedSize(std::max(page_layout::kInformationPageWidth, needed.width()), needed.height());
}

void AutomaticCopiesPage::activate() {
    const TNSetup& setup = context().objects.setup;
    // The blockers silence both controls until the method ends, so loading the stored values does
    // not look like a change made by the user.
    const QSignalBlocker quietTick(povolit_);
    const QSignalBlocker quietCount(pocet_);
    povolit_->setChecked(setup.getFlag(backupSetting::enabledKey(file_)));
    slozka_->setText(toQString(setup.getText(backupSetting::folderKey(file_))));
    pocet_->setValue(backupSetting::copiesKept(setup));
    povolit_->setFocus();
}

void AutomaticCopiesPage::chooseFolder() {
    const QString chosen =
        QFileDialog::getExistingDirectory(this, QString::fromUtf8("Složka pro zálohování"), slozka_->text());
    // A cancelled picker returns an empty string, and the folder typed before then stays.
    if (!chosen.isEmpty()) slozka_->setText(QDir::toNativeSeparators(chosen));
}

// Both folder checks come before the first write, so a refused page leaves all the settings as
// they were and puts the focus on the folder. An empty folder passes both checks and is stored as
// empty, whether or not the copies are enabled.
bool AutomaticCopiesPage::save() {
    Platform& platform = context().objects.platform;
    const auto folder = fromQString(slozka_->text());
    // The conversion is tested first, because the text may hold characters that TNString cannot
    // store and there would be no value to examine. The same test then picks the message: a
    // converted text that fails here is a folder that does not exist.
    if (!folder || (!folder->empty() && !isFolder(*folder))) {
        platform.showError(cz(folder ? "Zadaná složka neexistuje!"
                                     : "Název složky obsahuje znaky, které program nedokáže uložit.\n"
                                       "Zvolte, prosím, jinou složku."));
        slozka_->setFocus();
        return false;
    }
    if (!folder->empty() && othersCanWriteInto(toPath(*folder))) {
        platform.showError(concat({cz("Do zadané složky mohou zapisovat i jiní uživatelé počítače.\n").view(),
                                   sharedCopyFolderAdvice().view()}));
        slozka_->setFocus();
        return false;
    }
    TNSetup& setup = context().objects.setup;
    setup.setInt(backupSetting::enabledKey(file_), povolit_->isChecked() ? 1 : 0, setupType::Flag);
    setup.setText(backupSetting::folderKey(file_), *folder, setupType::Text);
    // The count is written only when it differs from the value in force, so saving an untouched
    // page does not store it.
    if (pocet_->value() != backupSetting::copiesKept(setup))
        setup.setInt(backupSetting::kCopiesKept, pocet_->value(), setupType::Int);
    return true;
}
