#include "contacts/ui/ContactGroupsPage.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "contacts/ContactsMessages.h"
#include "contacts/ui/ContactRows.h"
#include "contacts/ui/ContactsPageSupport.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/NumericFields.h"
#include "mainwindow/ProgramObjects.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

constexpr int kNameLength = 255;  // a Text8 in the file
constexpr int kDescriptionLength = 255;

const char* const kMemoryHint =
    "\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen tím, že ukončíte některé programy nebo "
    "restartujete počítač.";

TNString memoryText(const char* what) { return cz(std::string(what) + kMemoryHint); }

QPushButton* button(QWidget* parent, const char* caption, const char* name) {
    auto* made = new QPushButton(utf8(caption), parent);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

}  // namespace

ContactGroupsPage::ContactGroupsPage(PageContext& context)
    : DialogPage(context),
      list_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      description_(new QLineEdit(this)),
      newName_(new QLineEdit(this)),
      up_(button(this, "Posunout o řádek výš", "btn8Nahoru")),
      down_(button(this, "Posunout o řádek níž", "btn8Dolu")),
      delete_(button(this, "Vymazat vybranou skupinu", "btn8Vymazat")) {
    list_->setObjectName("list8Skupiny");
    list_->setItemDelegate(new owner_drawn::TextRowDelegate(*list_, contact_rows::kGroupRowHeight, 6, 1, false));
    list_->setUniformItemSizes(true);
    name_->setObjectName("edit8Nazev");
    name_->setMaxLength(kNameLength);
    name_->installEventFilter(this);
    description_->setObjectName("edit8Popisek");
    description_->setMaxLength(kDescriptionLength);
    newName_->setObjectName("edit8NovaSkupina");
    newName_->setMaxLength(kNameLength);
    QPushButton* add = button(this, "Přidat novou skupinu", "btn8Pridat");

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
    if (!contacts.workingGroups.copyFrom(contacts.groups)) {
        context().objects.platform.showError(memoryText("Dočasné skupiny kontaktů se nepodařilo vytvořit!"));
        return false;
    }
    VypisSkupiny(0);
    return true;
}

void ContactGroupsPage::activate() { name_->setFocus(); }

void ContactGroupsPage::VypisSkupiny(int row) {
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const QString& name : contacts_page::groupNames(working())) list_->addItem(name);
        if (list_->count() > 0) list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
    }
    showSelected();
}

void ContactGroupsPage::showSelected() {
    const int row = list_->currentRow();
    const bool valid = row >= 0 && row < working().count();
    name_->setText(valid ? toQString(working()[row].name) : QString());
    description_->setText(valid ? toQString(working()[row].description) : QString());
    name_->setEnabled(valid);
    description_->setEnabled(valid);
    delete_->setEnabled(valid);
    up_->setEnabled(valid && row > 0);
    down_->setEnabled(valid && row < working().count() - 1);
}

// A character the file cannot keep is refused at once; the box goes back to the stored text.
void ContactGroupsPage::nameEdited(const QString& text) {
    const int row = list_->currentRow();
    if (row < 0 || row >= working().count()) return;
    const std::optional<TNString> name = fromQString(text);
    if (!name) {
        context().objects.platform.showError(unstorableTextText("Název skupiny"));
        name_->setText(toQString(working()[row].name));
        return;
    }
    working()[row].name = *name;
    list_->item(row)->setText(text);
}

void ContactGroupsPage::descriptionEdited(const QString& text) {
    const int row = list_->currentRow();
    if (row < 0 || row >= working().count()) return;
    const std::optional<TNString> description = fromQString(text);
    if (!description) {
        context().objects.platform.showError(unstorableTextText("Popisek skupiny"));
        description_->setText(toQString(working()[row].description));
        return;
    }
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
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) refuseEmptyName();
    }
    return DialogPage::eventFilter(watched, event);
}

void ContactGroupsPage::addGroup() {
    Platform& platform = context().objects.platform;
    if (newName_->text().isEmpty()) {
        platform.showError(cz("Nová skupina musí být pojmenována!"));
        newName_->setFocus();
        return;
    }
    const std::optional<TNString> name = fromQString(newName_->text());
    if (!name) {
        platform.showError(unstorableTextText("Nová skupina"));
        newName_->setFocus();
        return;
    }
    if (!working().add(*name, TNString())) {
        platform.showError(memoryText("Novou skupinu se nepodařilo přidat!"));
        return;
    }
    newName_->clear();
    VypisSkupiny(working().count() - 1);
    name_->setFocus();
}

void ContactGroupsPage::moveSelected(int by) {
    const int row = list_->currentRow();
    if (!working().swap(row, row + by)) return;
    VypisSkupiny(row + by);
}

// Contacts keep the id in their group lists; a new group may take it over.
void ContactGroupsPage::deleteGroup() {
    const int row = list_->currentRow();
    if (!working().removeAt(row)) return;
    VypisSkupiny(row);
}

bool ContactGroupsPage::save() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    for (int32_t i = 0; i < contacts.workingGroups.count(); ++i) {
        if (!contacts.workingGroups[i].name.empty()) continue;
        VypisSkupiny(i);
        return refuseEmptyName();
    }
    if (!contacts.groups.copyFrom(contacts.workingGroups)) {
        context().objects.platform.showError(memoryText("Skupiny kontaktů se nepodařilo uložit!"));
        return false;
    }
    contacts.groupSelection.rebuildNeeded = true;
    contacts.markChanged();
    contacts_page::saveConfirmed(context());
    return true;
}
