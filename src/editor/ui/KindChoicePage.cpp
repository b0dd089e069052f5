/*
 * Asks which kind of record to add, with one large button per kind built from a single table. A
 * click stores the kind in the shared global object and closes the dialog, so the choice is read
 * from there afterwards. The page writes that value only on a click; closing it any other way
 * leaves the value as it was.
 */
#include <QPushButton>
#include <algorithm>

#include "dialogs/ui/PageLayout.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/ui/RecordEditorPages.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/KindIcons.h"

namespace {

struct KindChoice {
    int32_t kind;
    const char* name;
    const char* caption;
};

constexpr KindChoice kChoices[] = {
    {1, "btn16Audio", "HUDBA - Audio CD a DVD, MP3, audiokazety a gramodesky"},
    {2, "btn16Video", "VIDEO - Filmy na DVD či CD, seriály, domácí video..."},
    {3, "btn16Kniha", "KNIHA - Knihy, časopisy, noviny..."},
};

}  // namespace

KindChoicePage::KindChoicePage(PageContext& context) : DialogPage(context) {
    QVBoxLayout* column = page_layout::column(this);
    int width = page_layout::kInformationPageWidth;
    column->addWidget(page_layout::paragraph(QString::fromUtf8("Kliknutím vyberte typ přidávaného záznamu:"), this));
    for (const KindChoice& choice : kChoices) {
        auto* button = new QPushButton(kindIcon(choice.kind), QString::fromUtf8(choice.caption), this);
        button->setObjectName(choice.name);
        button->setFlat(true);
        button->setIconSize({32, 32});
        button->setMinimumHeight(48);
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        font.setBold(true);
        button->setFont(font);
        column->addWidget(button);
        // Measured after the larger bold font is set, as that widens the button. A hint of 500
        // with margins of 10 asks for 520; the widest button wins.
        width = std::max(width, button->sizeHint().width() + 2 * column->contentsMargins().left());
        connect(button, &QPushButton::clicked, this, [this, kind = choice.kind] {
            // The kind is stored before closing, so it is already in place when the dialog ends.
            this->context().objects.global.chosenKind = kind;
            this->context().dialog.btnZavritClick();
        });
    }
    // The kinds' descriptions are long; none is cut.
    page_layout::fixSize(this, width);
}
