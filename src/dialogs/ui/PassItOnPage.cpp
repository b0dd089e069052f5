/*
 * Shows a text with a check box bound to a flag in the settings. The constructor builds the
 * controls and connects the box, so a tick does not wait for a save step; activation later loads
 * the stored flag into the box and moves the focus.
 */
#include <QSignalBlocker>

#include "dialogs/ui/InformationPages.h"
#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"

namespace {
constexpr const char* kSetting = "NezobrazovatViteZe";
}

PassItOnPage::PassItOnPage(PageContext& context) : DialogPage(context) {
    QVBoxLayout* layout = page_layout::column(this);
    QLabel* text = page_layout::paragraph(
        QString::fromUtf8("Program Orvanta Lumidex smíte zcela legálně dávat dál. Máte-li známé, kterým by se "
                          "hodil katalog jejich hudby, filmů nebo knih, předejte jim instalační soubor programu, "
                          "třeba na flash disku nebo e-mailem.\n\nKaždý další uživatel pomáhá dalšímu vývoji "
                          "programu. Děkujeme!"),
        this);
    text->setObjectName("label3Text");
    layout->addWidget(text);
    layout->addStretch(1);

    check_ = new QCheckBox(QString::fromUtf8("Tento dialog příště nezobrazovat"), this);
    check_->setObjectName("check3Nezobrazovat");
    layout->addWidget(check_);
    // Written at once: the program is closing when this page shows.
    connect(check_, &QCheckBox::toggled, this, [&setup = context.objects.setup](bool checked) {
        setup.setInt(kSetting, checked ? 1 : 0, setupType::Flag);
    });

    page_layout::fixSize(this, page_layout::kInformationPageWidth);
}

void PassItOnPage::activate() {
    // Silences the toggled signal while the stored flag is loaded; otherwise showing a ticked box
    // would write the setting again.
    const QSignalBlocker quiet(check_);
    check_->setChecked(context().objects.setup.getFlag(kSetting));
    // With the focus here, Space presses the close button instead of toggling the box.
    context().dialog.btnZavrit()->setFocus();
}
