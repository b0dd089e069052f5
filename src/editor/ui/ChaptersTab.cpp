// "Kapitoly": the chapters of a book.
#include <QHBoxLayout>

#include "core/platform/qt/QtText.h"
#include "editor/ui/CellListTab.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryListEditor.h"

namespace {

// Builds the tab that lists and edits the chapters of a book. makeCellListTab() lays out the page,
// describe() gives each row its name and number, and an EntryListEditor connects the rows, the
// fields and the four buttons to the Kapitoly list of the record's book part. Unlike the cast
// there is no sorting, so no handlers are written here.
constexpr int kRowHeight = 22;
constexpr int kNumberWidth = 30;
constexpr int kNumberRole = Qt::UserRole;

// The name is the item's own text although it is drawn second; the number goes under kNumberRole,
// which the first cell reads. The page range and the description are not shown in the row.
void describe(QListWidgetItem& item, const TNMediaKnihaKapitola& chapter) {
    item.setText(toQString(chapter.Nazev));
    item.setData(kNumberRole, QString::number(chapter.Cislo));
}

}  // namespace

QWidget* makeChaptersTab(EditorParts& parts) {
    // kNumberWidth is both the width of the "č." section and the left edge of the name's cell, so
    // the two stay aligned. The closing true lets the fields take the spare height, which leaves
    // room for the description and pushes the buttons down.
    const CellListTab tab = makeCellListTab({"header15KnihaKapitoly",
                                             {{"č.", kNumberWidth}, {"Kapitola", 127}, {"", 20}},
                                             "list15KnihaKapitoly",
                                             "Kapitoly",
                                             kRowHeight,
                                             {{0, 2, kNumberRole, true}, {kNumberWidth, 2, Qt::DisplayRole, false}},
                                             " Upravit kapitolu:",
                                             true});
    QWidget* page = tab.page;
    const EntryListEditor<TNMediaKnihaKapitoly>::Buttons buttons{
        makeButton(page, "btn15KnihaPridatKapitolu", "Přidat kapitolu"),
        makeButton(page, "btn15KnihaVymazatKapitolu", "Vymazat kapitolu"),
        makeButton(page, "btn15KnihaKapitolaVys", "O řádek výš"),
        makeButton(page, "btn15KnihaKapitolaNiz", "O řádek níž")};
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* b : {buttons.add, buttons.remove, buttons.up, buttons.down}) buttonRow->addWidget(b);
    buttonRow->addStretch(1);
    tab.right->addLayout(buttonRow);

    // The lambda returns null for a record that has no book part, so there is then no list to
    // edit.
    auto* editor = new EntryListEditor<TNMediaKnihaKapitoly>(
        parts,
        {[](TNMediaItem& r) { return r.kniha() ? &r.kniha()->Kapitoly : nullptr; }, describe, "další kapitolu",
         "kapitol v jednom záznamu", &TNMediaKnihaKapitola::Nazev, "Název kapitoly"},
        tab.rows, tab.fields, buttons, tab.rows);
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
