/*
 * Installs Qt's Czech translations into the running application and reads texts from widgets
 * created afterwards, then removes the translators again because they act on the whole process.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "core/platform/qt/QtTranslations.h"

namespace {

// Qt's own widgets show Czech texts once the translations are in.
TEST(QtTranslationsTest, StandardButtonsAndTheFilePickerSpeakCzech) {
    ASSERT_TRUE(installQtCzechTranslations(*qApp)) << "Qt's Czech translations (qt6-translations-l10n) are missing";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8("Zrušit"));

    QFileDialog picker;
    // A native picker would not contain Qt's own label, which is looked up below by its object
    // name.
    picker.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = picker.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text(), QString::fromUtf8("Hledat v:"));

    // The other tests read Qt's texts untranslated.
    for (auto* translator : qApp->findChildren<QTranslator*>()) {
        // The loop finds the translators only because they are children of the application object.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
