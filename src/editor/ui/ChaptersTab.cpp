// "Kapitoly": the chapters of a book.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/platform/qt/QtText.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryListEditor.h"
#include "editor/ui/EntryRows.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kNumberWidth = 30;
constexpr int kNumberRole = Qt::UserRole;

void describe(QListWidgetItem& item, const TNMediaKnihaKapitola& chapter) {
    item.setText(toQString(chapter.Nazev));
    item.setData(kNumberRole, QString::number(chapter.Cislo));
}

}  // namespace

QWidget* makeChaptersTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(makeRowHeader(page, "header15KnihaKapitoly", {{"č.", kNumberWidth}, {"Kapitola", 127}, {"", 20}}));
    QListWidget* rows = makeEntryList(page, "list15KnihaKapitoly");
    rows->setAccessibleName(QString::fromUtf8("Kapitoly"));
    rows->setItemDelegate(
        new CellRowDelegate(*rows, kRowHeight, {{0, 2, kNumberRole, true}, {kNumberWidth, 2, Qt::DisplayRole, false}}));
    rows->setFixedWidth(kNumberWidth + 127 + 20 + 2 * rows->frameWidth());
    left->addWidget(rows, 1);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(makeHeading(page, " Upravit kapitolu:"));
    auto* fieldsBox = new QWidget(page);
    right->addWidget(fieldsBox, 1);
    right->addSpacing(10);
    right->addWidget(makeHeading(page, " Další možnosti:"));
    const EntryListEditor<TNMediaKnihaKapitoly>::Buttons buttons{
        makeButton(page, "btn15KnihaPridatKapitolu", "Přidat kapitolu"),
        makeButton(page, "btn15KnihaVymazatKapitolu", "Vymazat kapitolu"),
        makeButton(page, "btn15KnihaKapitolaVys", "O řádek výš"),
        makeButton(page, "btn15KnihaKapitolaNiz", "O řádek níž")};
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* b : {buttons.add, buttons.remove, buttons.up, buttons.down}) buttonRow->addWidget(b);
    buttonRow->addStretch(1);
    right->addLayout(buttonRow);
    row->addLayout(right, 1);

    auto* editor = new EntryListEditor<TNMediaKnihaKapitoly>(
        parts,
        {[](TNMediaItem& r) { return r.kniha() ? &r.kniha()->Kapitoly : nullptr; }, describe, "další kapitolu",
         "kapitol v jednom záznamu", &TNMediaKnihaKapitola::Nazev, "Název kapitoly"},
        rows, fieldsBox, buttons, rows);
    auto& fields = editor->fields();
    fields.text("Název:", "edit15KnihaKapitolyNazev", kText, &TNMediaKnihaKapitola::Nazev);
    fields.number("Číslo:", "edit15KnihaKapitolyCislo", NumericField::CisloKapitoly, &TNMediaKnihaKapitola::Cislo);
    fields.number("Od stránky:", "edit15KnihaKapitolyOdStranky", NumericField::OdStranky,
                  &TNMediaKnihaKapitola::OdStranky);
    fields.number("Počet stran:", "edit15KnihaKapitolyPocetStran", NumericField::PocetStranKapitoly,
                  &TNMediaKnihaKapitola::PocetStran);
    fields.memo("Popis:", "memo15KnihaKapitolyPopis", kLongText, &TNMediaKnihaKapitola::Popis);
    return page;
}
