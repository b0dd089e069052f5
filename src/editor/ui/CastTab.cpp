// "Postavy": the cast and crew of a film.
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <array>

#include "catalogue/MediaEnums.h"
#include "core/platform/qt/QtText.h"
#include "editor/ui/CellListTab.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryListEditor.h"
#include "widgets/RecordField.h"

namespace {

// Builds the tab where the people of a film are listed, edited, reordered and sorted.
// makeCellListTab() supplies the frame, describe() turns a person into the texts of a row, and an
// EntryListEditor joins rows, fields and buttons to the Postavy list of the record's video part.
// Sorting is handled here: it reorders the list itself and then has the editor refill the rows.
// describe() and the cells of the look must agree on the item roles, or a cell shows the wrong
// text.
constexpr int kRowHeight = 38;
constexpr int kActorWidth = 140;
// Qt leaves the roles from Qt::UserRole upwards to the application, so these two do not clash with
// its own.
constexpr int kCharacterRole = Qt::UserRole;
constexpr int kTypeRole = Qt::UserRole + 1;

// The items of the type list; the rows show media_enums::kCharacterType instead.
constexpr std::array<std::string_view, 15> kTypeItems = {media_enums::kNotChosen,
                                                         "Kladný hrdina",
                                                         "Záporná postava",
                                                         "Neutrální postava",
                                                         "Rádce",
                                                         "Kaskadér/Dublér",
                                                         "Jen se mihne",
                                                         "-----",
                                                         "Režie",
                                                         "Námět",
                                                         "Scénář",
                                                         "Kamera",
                                                         "Hudba",
                                                         "Zvuk",
                                                         "Jiný typ"};

// The type's row text, then the main role.
QString typeLine(const TNMediaVideoPostava& person) {
    QString line = toQString(media_enums::enumText(media_enums::kCharacterType, person.Typ));
    if (person.HlavniRole) {
        // The comma needs a type text before it: when that text is empty, a main role reads
        // "Hlavní role" and not ", Hlavní role".
        if (!line.isEmpty()) line += QStringLiteral(", ");
        line += QString::fromUtf8("Hlavní role");
    }
    return line;
}

// setText() fills Qt::DisplayRole, which the actor's cell reads. The other two texts go under
// their own roles, so one item carries the whole row.
void describe(QListWidgetItem& item, const TNMediaVideoPostava& person) {
    item.setText(toQString(person.Herec));
    item.setData(kCharacterRole, toQString(person.Postava));
    item.setData(kTypeRole, typeLine(person));
}

}  // namespace

QWidget* makeCastTab(EditorParts& parts) {
    // The character's cell starts at 140, under its header section, because both take kActorWidth.
    // The type line sits below the first line, which is why these rows are higher than the
    // chapters' (38 against 22). The closing false keeps the fields from stretching; the stretch
    // added to `right` later takes the spare room.
    const CellListTab tab = makeCellListTab({"header15VideoPostavy",
                                             {{"Herec", kActorWidth}, {"Postava", kActorWidth}, {"", 20}},
                                             "list15VideoPostavy",
                                             "Postavy",
                                             kRowHeight,
                                             {{0, 2, Qt::DisplayRole, true},
                                              {kActorWidth, 2, kCharacterRole, false},
                                              {0, kBelowFirstLine, kTypeRole, false}},
                                             " Upravit postavu:",
                                             false});
    QWidget* page = tab.page;
    QVBoxLayout* right = tab.right;
    const EntryListEditor<TNMediaVideoPostavy>::Buttons buttons{
        makeButton(page, "btn15VideoPridatPostavu", "Přidat novou postavu"),
        makeButton(page, "btn15VideoVymazatPostavu", "Vymazat postavu"),
        makeButton(page, "btn15VideoPostavaVys", "Posunout o řádek výš"),
        makeButton(page, "btn15VideoPostavaNiz", "Posunout o řádek níž")};
    auto* buttonGrid = new QGridLayout;
    buttonGrid->addWidget(buttons.add, 0, 0);
    buttonGrid->addWidget(buttons.remove, 0, 1);
    buttonGrid->addWidget(buttons.up, 1, 0);
    buttonGrid->addWidget(buttons.down, 1, 1);
    right->addLayout(buttonGrid);
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(new QLabel(QString::fromUtf8("Seřadit abecedně podle:"), page));
    QPushButton* byActor = makeButton(page, "btn15VideoSeraditHerce", "Herců");
    QPushButton* byCharacter = makeButton(page, "btn15VideoSeraditPostavy", "Postav");
    sortRow->addWidget(byActor);
    sortRow->addWidget(byCharacter);
    sortRow->addStretch(1);
    right->addLayout(sortRow);
    right->addStretch(1);

    // The first lambda looks the list up in the record it is given and returns null when the
    // record has no video part.
    auto* editor = new EntryListEditor<TNMediaVideoPostavy>(
        parts,
        {[](TNMediaItem& r) { return r.video() ? &r.video()->Postavy : nullptr; }, describe, "další postavu",
         "postav v jednom záznamu", &TNMediaVideoPostava::Herec, "Zadejte jméno"},
        tab.rows, tab.fields, buttons, tab.rows);
    auto& fields = editor->fields();
    fields.text("Herec:", "edit15VideoHerec", kText, &TNMediaVideoPostava::Herec);
    fields.text("Postava:", "edit15VideoPostava", kText, &TNMediaVideoPostava::Postava);
    // The separator "-----" takes a position of its own, 7, so "Režie" stands at 8 and "Jiný typ"
    // at 14. Adding or dropping an item shifts all that follow it.
    fields.choice("Typ:", "combo15VideoTypPostavy", kTypeItems, &TNMediaVideoPostava::Typ);
    fields.check("Hlavní role", "check15VideoHlavniRole", &TNMediaVideoPostava::HlavniRole);

    // Sorting needs a chosen entry and at least two people; with one person both buttons are off.
    editor->selected = [editor, byActor, byCharacter] {
        const bool sortable = editor->entry() && editor->count() >= 2;
        byActor->setEnabled(sortable);
        byCharacter->setEnabled(sortable);
    };
    // Captures parts by reference, so the EditorParts object must outlive the tab's buttons.
    const auto sortBy = [editor, &parts](int selector) {
        TNMediaVideoPostavy* cast = editor->list();
        // Tested again here because list() can be null, for instance when the record has no video
        // part.
        if (!cast || cast->count() < 2) return;
        {
            // The inner block ends the busy cursor before the rows are refilled.
            const BusyCursor busy(parts.platform);
            cast->sortBy(selector, parts.characterOrder);
        }
        // After sorting, the old row number may belong to someone else, so the rows start again
        // from the first.
        editor->refillAt(0);
    };
    // The editor is the context object: Qt drops the connection when it is destroyed, so the
    // lambda cannot run with a dead editor.
    QObject::connect(byActor, &QPushButton::clicked, editor, [sortBy] { sortBy(TNMediaVideoPostavy::kSortByHerec); });
    QObject::connect(byCharacter, &QPushButton::clicked, editor,
                     [sortBy] { sortBy(TNMediaVideoPostavy::kSortByPostava); });
    return page;
}
