/*
 * Edits the contact groups on a working copy that prepare() takes from the real ones. Typing,
 * adding, moving and deleting change only workingGroups, and save() copies them back after
 * checking that each group has a name. List rows equal positions in the working groups, so a
 * change of order or number refills the list through VypisSkupiny(), which also refreshes the
 * boxes and buttons.
 */
#include "contacts/ui/ContactGroupsPage.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "contacts/ContactsMessages.h"
#include "contacts/ui/ContactRows.h"
#include "contacts/ui/ContactsPageSupport.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/ListPageParts.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

constexpr int kNameLength = 255;  // a Text8 in the file
constexpr int kDescriptionLength = 255;

TNString memoryText(const char* what) { return cz(std::string(what) + "\n" + list_parts::kMemoryAdvice); }

}  // namespace

ContactGroupsPage::ContactGroupsPage(PageContext& context)
    : DialogPage(context),
      list_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      description_(new QLineEdit(this)),
      newName_(new QLineEdit(this)),
      up_(list_parts::button("Posunout o řádek výš", "btn8Nahoru", this)),
      down_(list_parts::button("Posunout o řádek níž", "btn8Dolu", this)),
      delete_(list_parts::button("Vymazat vybranou skupinu", "btn8Vymazat", this)) {
    list_->setObjectName("list8Skupiny");
    list_->setItemDelegate(new owner_drawn::TextRowDelegate(*list_, contact_rows::kGroupRowHeight, 6, 1, false));
    list_->setUniformItemSizes(true);
    name_->setObjectName("edit8Nazev");
    name_->setMaxLength(kNameLength);
    // The filter catches the moment the name box loses the focus while empty.
    name_->installEventFilter(this);
    description_->setObjectName("edit8Popisek");
    description_->setMaxLength(kDescriptionLength);
    newName_->setObjectName("edit8NovaSkupina");
    newName_->setMaxLength(kNameLength);
    QPushButton* add = list_parts::button("Přidat novou skupinu", "btn8Pridat", this);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(10, 10, 10, 6);
    auto* left = new QVBoxLayout;
    auto* caption = new QLabel(utf8("Skupiny:"), this);
    caption->setBuddy(list_);
    left->addWidget(caption);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    auto* boxes = new QFormLayout;
    boxes->addRow(utf8("Název skupiny:"), name_);
    boxes->addRow(utf8("Popisek skupiny:"), description_);
    right->addLayout(boxes);
    for (QPushButton* b : {up_, down_, delete_}) right->addWidget(b);
    right->addStretch(1);
    auto* adding = new QFormLayout;
    adding->addRow(utf8("Nová skupina:"), newName_);
    right->addLayout(adding);
    right->addWidget(add);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    setFixedSize(520, 300);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    // textEdited reports only changes by the user, so the setText() calls in showSelected() do not
    // write back into the groups.
    connect(name_, &QLineEdit::textEdited, this, &ContactGroupsPage::nameEdited);
    connect(description_, &QLineEdit::textEdited, this, &ContactGroupsPage::descriptionEdited);
    connect(add, &QPushButton::clicked, this, &ContactGroupsPage::addGroup);
    connect(up_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(delete_, &QPushButton::clicked, this, &ContactGroupsPage::deleteGroup);
}

TNSkupinyKontaktu& ContactGroupsPage::working() { return contacts_page::contactsOf(context()).workingGroups; }

bool ContactGroupsPage::prepare() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    // Without this copy the page would edit the real groups directly, and closing it without OK
    // could not leave them unchanged.
    if (!contacts.workingGroups.copyFrom(contacts.groups)) {
        context().objects.platform.showError(memoryText("Dočasné skupiny kontaktů se nepodařilo vytvořit!"));
        return false;
    }
    VypisSkupiny(0);
    return true;
}

void ContactGroupsPage::activate() { name_->setFocus(); }

void ContactGroupsPage::VypisSkupiny(int row) {
    const std::vector<QString> names = contacts_page::groupNames(working());
    list_parts::fillNames(*list_, QStringList(names.begin(), names.end()), row);
    // Called explicitly because the boxes must be refreshed even if the row number stays the same,
    // as when another group moves into that row.
    showSelected();
}

void ContactGroupsPage::showSelected() {
    const int row = list_->currentRow();
    // The current row is -1 in an empty list, and it is checked against the groups before it is
    // used as a position. Without a valid row the boxes are emptied and disabled.
    const bool valid = row >= 0 && row < working().count();
    name_->setText(valid ? toQString(working()[row].name) : QString());
    description_->setText(valid ? toQString(working()[row].description) : QString());
    name_->setEnabled(valid);
    description_->setEnabled(valid);
    delete_->setEnabled(valid);
    list_parts::enableMoves(*up_, *down_, row, working().count());
}

// A character the file cannot keep is refused at once; the box goes back to the stored text.
void ContactGroupsPage::nameEdited(const QString& text) {
    const int row = list_->currentRow();
    if (row < 0 || row >= working().count()) return;
    const std::optional<TNString> name =
        list_parts::typedName(*name_, text, context().objects.platform, "Název skupiny", working()[row].name);
    // On refusal the stored name stays, and so does the list row.
    if (!name) return;
    working()[row].name = *name;
    // Changing just this row keeps the cursor in the name box; a refill would set the box's text
    // again while the user is typing.
    list_->item(row)->setText(text);
}

void ContactGroupsPage::descriptionEdited(const QString& text) {
    const int row = list_->currentRow();
    if (row < 0 || row >= working().count()) return;
    const std::optional<TNString> description = list_parts::typedName(*description_, text, context().objects.platform,
                                                                      "Popisek skupiny", working()[row].description);
    if (!description) return;
    // The list shows names only, so no row needs to change here.
    working()[row].description = *description;
}

bool ContactGroupsPage::refuseEmptyName() {
    context().objects.platform.showError(cz("Skupina musí být pojmenována!"));
    name_->setFocus();
    return false;
}

bool ContactGroupsPage::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the box, not the window or for its own pop-up menu.
    if (watched == name_ && event->type() == QEvent::FocusOut && name_->isEnabled() && name_->text().isEmpty()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening the box's context menu also takes the focus away,
        // but the user has not finished with the name then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) refuseEmptyName();
    }
    return DialogPage::eventFilter(watched, event);
}

void ContactGroupsPage::addGroup() {
    Platform& platform = context().objects.platform;
    const std::optional<TNString> name =
        list_parts::newName(*newName_, platform, cz("Nová skupina musí být pojmenována!"), "Nová skupina");
    if (!name) return;
    // The new group gets an empty description, the default colour and the smallest free id.
    if (!working().add(*name, TNString())) {
        platform.showError(memoryText("Novou skupinu se nepodařilo přidat!"));
        return;
    }
    newName_->clear();
    // add() appends, so the new group is in the last row; selecting it puts its name into the box
    // that takes the focus next.
    VypisSkupiny(working().count() - 1);
    name_->setFocus();
}

void ContactGroupsPage::moveSelected(int by) {
    const int row = list_->currentRow();
    // swap() refuses positions outside the list, which covers both ends: moving row 0 up asks for
    // position -1 and changes nothing. The selection follows the moved group.
    if (!working().swap(row, row + by)) return;
    VypisSkupiny(row + by);
}

// Contacts keep the id in their group lists; a new group may take it over.
void ContactGroupsPage::deleteGroup() {
    const int row = list_->currentRow();
    if (!working().removeAt(row)) return;
    // The same row number now selects the next group: after deleting row 1 of three, the former
    // row 2 is shown.
    VypisSkupiny(row);
}

bool ContactGroupsPage::save() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    // Names are checked before anything is copied, so a refusal leaves the real groups untouched.
    // The first unnamed group is selected first, so the name box that gets the focus belongs to
    // it.
    for (int32_t i = 0; i < contacts.workingGroups.count(); ++i) {
        if (!contacts.workingGroups[i].name.empty()) continue;
        VypisSkupiny(i);
        return refuseEmptyName();
    }
    if (!contacts.groups.copyFrom(contacts.workingGroups)) {
        context().objects.platform.showError(memoryText("Skupiny kontaktů se nepodařilo uložit!"));
        return false;
    }
    // The group filter pairs its entries with the groups, so it is marked for rebuilding; the
    // address book does that in VypisKontakty().
    contacts.groupSelection.rebuildNeeded = true;
    // The contacts are marked as changed before the save is requested, and both happen only after
    // the groups were copied.
    contacts.markChanged();
    contacts_page::saveConfirmed(context());
    return true;
}
