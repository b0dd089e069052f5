// "Postavy": the cast and crew of a film.
#include <QCursor>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>

#include "catalogue/MediaEnums.h"
#include "core/platform/qt/QtText.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/EntryListEditor.h"
#include "editor/ui/EntryRows.h"
#include "editor/ui/RecordField.h"

namespace {

constexpr int kRowHeight = 38;
constexpr int kActorWidth = 140;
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
        if (!line.isEmpty()) line += QStringLiteral(", ");
        line += QString::fromUtf8("Hlavní role");
    }
    return line;
}

void describe(QListWidgetItem& item, const TNMediaVideoPostava& person) {
    item.setText(toQString(person.Herec));
    item.setData(kCharacterRole, toQString(person.Postava));
    item.setData(kTypeRole, typeLine(person));
}

}  // namespace

QWidget* makeCastTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(
        makeRowHeader(page, "header15VideoPostavy", {{"Herec", kActorWidth}, {"Postava", kActorWidth}, {"", 20}}));
    QListWidget* rows = makeEntryList(page, "list15VideoPostavy");
    rows->setAccessibleName(QString::fromUtf8("Postavy"));
    rows->setItemDelegate(new CellRowDelegate(*rows, kRowHeight,
                                              {{0, 2, Qt::DisplayRole, true},
                                               {kActorWidth, 2, kCharacterRole, false},
                                               {0, kBelowFirstLine, kTypeRole, false}}));
    rows->setFixedWidth(2 * kActorWidth + 20 + 2 * rows->frameWidth());
    left->addWidget(rows, 1);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(makeHeading(page, " Upravit postavu:"));
    auto* fieldsBox = new QWidget(page);
    right->addWidget(fieldsBox);
    right->addSpacing(10);
    right->addWidget(makeHeading(page, " Další možnosti:"));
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
    row->addLayout(right, 1);

    auto* editor = new EntryListEditor<TNMediaVideoPostavy>(
        parts,
        {[](TNMediaItem& r) { return r.video() ? &r.video()->Postavy : nullptr; }, describe, "další postavu",
         "postav v jednom záznamu", &TNMediaVideoPostava::Herec, "Zadejte jméno"},
        rows, fieldsBox, buttons, rows);
    auto& fields = editor->fields();
    fields.text("Herec:", "edit15VideoHerec", kText, &TNMediaVideoPostava::Herec);
    fields.text("Postava:", "edit15VideoPostava", kText, &TNMediaVideoPostava::Postava);
    fields.choice("Typ:", "combo15VideoTypPostavy", kTypeItems, &TNMediaVideoPostava::Typ);
    fields.check("Hlavní role", "check15VideoHlavniRole", &TNMediaVideoPostava::HlavniRole);

    editor->selected = [editor, byActor, byCharacter] {
        const bool sortable = editor->entry() && editor->count() >= 2;
        byActor->setEnabled(sortable);
        byCharacter->setEnabled(sortable);
    };
    const auto sortBy = [editor, &parts](int selector) {
        TNMediaVideoPostavy* cast = editor->list();
        if (!cast || cast->count() < 2) return;
        {
            const BusyCursor busy(parts.platform);
            cast->sortBy(selector, parts.characterOrder);
        }
        editor->refillAt(0);
    };
    QObject::connect(byActor, &QPushButton::clicked, editor, [sortBy] { sortBy(TNMediaVideoPostavy::kSortByHerec); });
    QObject::connect(byCharacter, &QPushButton::clicked, editor,
                     [sortBy] { sortBy(TNMediaVideoPostavy::kSortByPostava); });
    return page;
}
