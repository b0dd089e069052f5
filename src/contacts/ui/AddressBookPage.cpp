/*
 * Lists the contacts that pass a group filter and lets the user choose, add, edit or delete one.
 * The filter lives in the contacts' groupSelection; the combo box and the check list are two views
 * of it, and a change in either is written there before both views and the list are redrawn.
 * shown_ translates list rows to contact positions, and showSelection() keeps selectedContact, the
 * buttons and the menu actions in step with the current row. The constructor builds the widgets,
 * prepare() fills them, and activate() gives the list the focus.
 */
#include "contacts/ui/AddressBookPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>

#include "contacts/ui/ContactsPageSupport.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

QPushButton* button(QWidget* parent, const char* caption, const char* name) {
    auto* made = new QPushButton(utf8(caption), parent);
    made->setObjectName(name);
    return made;
}

}  // namespace

// showSelection() uses the buttons and the menu actions without checking for null, so nothing may
// trigger it until both columns and the menus are built.
AddressBookPage::AddressBookPage(PageContext& context) : DialogPage(context) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 4);
    columns->addWidget(makeGroupColumn());
    columns->addWidget(makeContactColumn(), 1);
    makeMenus();
    setFixedSize(620, 430);
}

AddressBookPage::~AddressBookPage() = default;

QWidget* AddressBookPage::makeGroupColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(200);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    combo_ = new QComboBox(column);
    combo_->setObjectName("combo30Skupiny");
    layout->addWidget(combo_);
    groupsHeader_ = new QLabel(column);
    groupsHeader_->setObjectName("label30Skupiny");
    layout->addWidget(groupsHeader_);
    groups_ = new contact_rows::GroupCheckList(column);
    groups_->setObjectName("chlist30Skupiny");
    groups_->setAccessibleName(utf8("Zobrazené skupiny"));
    layout->addWidget(groups_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* edit = button(column, "Upravit", "btn30UpravitSkupiny");
    QPushButton* all = button(column, "Vše", "btn30Vse");
    QPushButton* none = button(column, "Nic", "btn30Nic");
    for (QPushButton* b : {edit, all, none}) buttons->addWidget(b);
    layout->addLayout(buttons);

    // QComboBox emits activated only for a choice by the user, so setCurrentIndex() in showCombo()
    // does not come back into comboChosen().
    connect(combo_, &QComboBox::activated, this, &AddressBookPage::comboChosen);
    connect(groups_, &contact_rows::GroupCheckList::ticked, this, &AddressBookPage::checkListChanged);
    connect(all, &QPushButton::clicked, this, [this] { groups_->tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { groups_->tickAll(false); });
    connect(edit, &QPushButton::clicked, this, [this] {
        // The groups may have been renamed, reordered or removed in that dialog, so the combo box,
        // the check list and the contacts are all filled again afterwards.
        context().dialog.UniDialog("SkupinyKontaktu", 0, 0);
        VypisKontakty();
    });
    return column;
}

QWidget* AddressBookPage::makeContactColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* headingArea = new QWidget(column);
    QFont font = headingArea->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading_ = std::make_unique<ShadowedLabel>(headingArea, "label30Kontakty", font, QColor(0x20, 0x3C, 0x78),
                                               QColor(0xC8, 0xC8, 0xC8));
    heading_->move({2, 2});
    headingArea->setFixedHeight(QFontMetrics(font).height() + 6);
    layout->addWidget(headingArea);

    list_ = new QListWidget(column);
    list_->setObjectName("list30Kontakty");
    list_->setAccessibleName(utf8("Kontakty"));
    list_->setItemDelegate(new contact_rows::ContactRowDelegate(*list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key and focus events arrive at the list itself, mouse events at its viewport; eventFilter()
    // needs both and tells them apart by the watched object.
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showSelection(); });
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = button(column, "Nový kontakt", "btn30Novy");
    edit_ = button(column, "Upravit / Detail", "btn30Upravit");
    delete_ = button(column, "Vymazat", "btn30Vymazat");
    for (QPushButton* b : {add, edit_, delete_}) {
        // An auto-default button in a dialog would answer the Return key once it has the focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &AddressBookPage::newContact);
    connect(edit_, &QPushButton::clicked, this, &AddressBookPage::editContact);
    connect(delete_, &QPushButton::clicked, this, &AddressBookPage::deleteContact);
    connect(list_, &QListWidget::itemSelectionChanged, this, &AddressBookPage::showSelection);
    // The signal gives the point in viewport coordinates, so it is the viewport that must map it
    // to the screen.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->exec(list_->viewport()->mapToGlobal(at)); });
    return column;
}

void AddressBookPage::makeMenus() {
    QMenuBar* bar = context().dialog.menu();
    menu_ = new QMenu(utf8("&Kontakty"), bar);
    menu_->setObjectName("mnuKontakty");
    // Choosing from the menu takes the same path as the OK button, so save() still decides whether
    // there is a contact to return.
    choose_ = menu_->addAction(utf8("Vybrat tento kontakt"), this, [this] { context().dialog.btnUlozitClick(); });
    QAction* add = menu_->addAction(utf8("Přidat nový kontakt..."), this, &AddressBookPage::newContact);
    editAction_ = menu_->addAction(utf8("Upravit kontakt / Detail..."), this, &AddressBookPage::editContact);
    deleteAction_ = menu_->addAction(utf8("Vymazat kontakt"), this, &AddressBookPage::deleteContact);
    // Before "Nápověda", the last menu.
    const QList<QAction*> menus = bar->actions();
    // With a null action insertMenu() appends, which covers a menu bar that is still empty.
    bar->insertMenu(menus.isEmpty() ? nullptr : menus.last(), menu_);
    popup_ = new QMenu(this);
    popup_->setObjectName("pmnuKontakty");
    // The pop-up menu shares these action objects with the menu bar, so enabling or disabling them
    // in showSelection() covers both menus.
    popup_->addActions({add, editAction_, deleteAction_});
}

bool AddressBookPage::prepare() {
    // The list starts with no highlighted row, so nothing is chosen yet.
    contacts_page::contactsOf(context()).selectedContact = -1;
    VypisKontakty();
    return true;
}

void AddressBookPage::activate() {
    list_->setFocus();
    showSelection();
}

// Nothing has to be copied here: showSelection() has already put the position into
// selectedContact. The page only refuses to close with OK while that names no contact.
bool AddressBookPage::save() { return contacts_page::contactsOf(context()).selected() != nullptr; }

void AddressBookPage::VypisKontakty() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    // The selection must match the current groups before the names and ticks are taken, because
    // entries, combo items and check list rows are paired by position.
    contacts.groupSelection.rebuildIfNeeded(contacts.groups);
    const std::vector<QString> names = contacts_page::groupNames(contacts.groups);
    {
        // Clearing and refilling moves the combo box's current index several times; those steps
        // must not go out as signals.
        const QSignalBlocker quiet(combo_);
        combo_->clear();
        combo_->addItem(utf8("Všechny skupiny"));
        for (const QString& name : names) combo_->addItem(name);
        combo_->addItem(utf8("Nezařazené"));
        combo_->addItem(utf8("Vybrané skupiny"));
    }
    // The check list gets one row for each group and the unassigned row last. With two groups that
    // is three rows, while the combo box has five items because it also offers all groups and the
    // ticked ones.
    std::vector<QString> items = names;
    items.push_back(utf8("Nezařazené"));
    groups_->fill(items);
    showCombo();
    listContacts();
}

void AddressBookPage::showCombo() {
    const TNIndexySkupin& selection = contacts_page::contactsOf(context()).groupSelection;
    combo_->setCurrentIndex(group_combo::itemFor(selection));
    // The ticks follow the rows laid out by VypisKontakty(): entries {true, false} with
    // showUnassigned true become {true, false, true}.
    std::vector<bool> ticks;
    for (const TNIndexSkupin& entry : selection.entries) ticks.push_back(entry.selected);
    ticks.push_back(selection.showUnassigned);
    groups_->setTicks(ticks);
    groupsHeader_->setText(utf8(" Zobrazené skupiny (") + QString::number(selection.selectedCount()) + "):");
}

void AddressBookPage::checkListChanged() {
    TNIndexySkupin& selection = contacts_page::contactsOf(context()).groupSelection;
    const std::vector<bool> ticks = groups_->ticks();
    // The last tick belongs to the unassigned contacts, not to a group. With two groups and ticks
    // {true, false, true}, the entries take the first two and showUnassigned takes the third.
    for (size_t i = 0; i < selection.entries.size() && i < ticks.size(); ++i) selection.entries[i].selected = ticks[i];
    if (!ticks.empty()) selection.showUnassigned = ticks.back();
    // New ticks can make another combo item the fitting one and change the count in the header, so
    // both are worked out again from the selection.
    showCombo();
    listContacts();
}

void AddressBookPage::comboChosen(int item) {
    // The choice changes the selection only; showCombo() then derives the ticks from it, so the
    // check list follows the combo box.
    group_combo::choose(contacts_page::contactsOf(context()).groupSelection, item);
    showCombo();
    listContacts();
}

// The selected contact stays selected when it is still listed.
void AddressBookPage::listContacts() {
    const TNKontakty& contacts = contacts_page::contactsOf(context());
    // shown_ is rebuilt before the rows are added, since row n of the list must stand for
    // position(n) until the next refill.
    shown_.build(contacts, contacts.groupSelection);
    {
        // Without the blocker, clear() would report a lost current row, and showSelection() would
        // set selectedContact to -1 before the end of this method looks up its row.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (int32_t row = 0; row < shown_.count(); ++row) {
            const TNKontakt& contact = contacts[shown_.position(row)];
            auto* item = new QListWidgetItem(toQString(contact.fullName), list_);
            item->setData(contact_rows::kPhoneRole, toQString(contact.phone1));
        }
    }
    const QString heading = QStringLiteral("Kontakty (%1 / %2)").arg(shown_.count()).arg(contacts.count());
    heading_->setText(heading);
    selectRow(shown_.rowOf(contacts.selectedContact));
}

void AddressBookPage::selectRow(int row) {
    if (row < 0) {
        list_->clearSelection();
        list_->setCurrentItem(nullptr, QItemSelectionModel::Clear);
    } else {
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    // The view sends no change signal when the current row is already the requested one, for
    // example none after a refill. The explicit call brings selectedContact and the buttons up to
    // date in that case too.
    showSelection();
}

void AddressBookPage::showSelection() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    // The current row is what the list paints as chosen (the view makes the first row current when
    // it takes the focus), so it is what the buttons follow too.
    const int row = list_->currentRow();
    // Rows and positions differ under a filter: if row 2 shows the contact at position 7,
    // selectedContact becomes 7. A row of -1 is kept away from position().
    contacts.selectedContact = row < 0 ? -1 : shown_.position(row);
    const bool chosen = contacts.selected() != nullptr;
    for (QAction* action : {choose_, editAction_, deleteAction_}) action->setEnabled(chosen);
    // The dialog's own OK button is disabled as well while no contact is chosen.
    for (QPushButton* b : {edit_, delete_, context().dialog.btnUlozit()}) b->setEnabled(chosen);
}

bool AddressBookPage::eventFilter(QObject* watched, QEvent* event) {
    // Taking the focus, a view makes its first row current, and so painted as chosen; the book
    // opens with nothing chosen, so the focus alone chooses nothing here.
    if (watched == list_ && event->type() == QEvent::FocusIn && list_->currentRow() < 0) {
        list_->viewport()->update();
        return true;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is consumed even when no contact is chosen, so it does not travel on to the
        // dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (contacts_page::contactsOf(context()).selected()) context().dialog.btnUlozitClick();
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteContact();
            return true;
        }
    }
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == list_->viewport() && (press || event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (press) {
            // Left or right button: that one row, or none below the last.
            const QModelIndex at = list_->indexAt(mouse->position().toPoint());
            // Taking the focus sends FocusIn through this same filter, which swallows it while
            // there is no current row; the row is set only afterwards.
            list_->setFocus(Qt::MouseFocusReason);
            selectRow(at.isValid() ? at.row() : -1);
            // A left press on a row goes on to the view for its normal handling. A right press, or
            // one below the last row, ends here with the selection already set.
            return mouse->button() == Qt::RightButton || !at.isValid();
        }
        // The press before a double click has already set the selection. On a row the double click
        // therefore confirms the dialog, and below the last row it starts a new contact.
        if (mouse->button() == Qt::LeftButton) {
            if (contacts_page::contactsOf(context()).selected())
                context().dialog.btnUlozitClick();
            else
                newContact();
            return true;
        }
    }
    return DialogPage::eventFilter(watched, event);
}

void AddressBookPage::newContact() {
    // If no new contact comes back, the list and the selection stay as they are.
    if (!contacts_page::openNewContact(context())) return;
    contacts_page::contactsOf(context()).viewStale = true;
    VypisKontakty();
}

void AddressBookPage::editContact() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    if (!contacts.selected()) {
        context().objects.platform.messageBox(
            cz("Není vybrán žádný kontakt k úpravě!\nKliknutím v okně Kontakty vyberte kontakt a akci opakujte."),
            cz("Vyberte kontakt"), Platform::Buttons::Ok, Platform::Icon::Information);
        return;
    }
    // The editor gets the contact's position as its index. The list is refilled however the editor
    // was closed, since the name, phone or groups shown here may have changed.
    context().dialog.UniDialog("NovyKontakt", 0, contacts.selectedContact);
    contacts.viewStale = true;
    VypisKontakty();
}

// Deleting stays in memory; the contacts file gets it with its next save.
void AddressBookPage::deleteContact() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    const TNKontakt* chosen = contacts.selected();
    Platform& platform = context().objects.platform;
    // The Delete key leads here without a check for a chosen contact, so this message can appear
    // although the button is disabled.
    if (!chosen) {
        platform.messageBox(
            cz("Není vybrán žádný kontakt k vymazání!\nKliknutím v okně Kontakty vyberte kontakt a akci opakujte."),
            cz("Vyberte kontakt"), Platform::Buttons::Ok, Platform::Icon::Information);
        return;
    }
    // Only the fixed text goes through cz(); the name is already a TNString, so the parts are
    // joined as stored bytes.
    const TNString question(std::string(cz("Opravdu si přejete vymazat kontakt ").view()) +
                            std::string(chosen->fullName.view()) + "?");
    if (platform.messageBox(question, cz("Vymazání kontaktu"), Platform::Buttons::YesNo, Platform::Icon::Question) !=
        Platform::kYes)
        return;
    // chosen refers to the contact being removed and must not be used after this call.
    contacts.remove(contacts.selectedContact);
    VypisKontakty();
}
