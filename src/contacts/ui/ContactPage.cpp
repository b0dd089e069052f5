/*
 * Builds the three-tab form for one contact and carries that contact between the form and the
 * address book. The constructor creates the boxes and registers nearly all of them with bindings_,
 * each against a TNKontakt member, so loading and storing need no per-field code. prepare() then
 * fills contacts.activeContact and shows it, and save() reads the boxes back into that buffer
 * before copying it into the list. The group ticks go round the bindings: fillGroups() sets them
 * and save() turns them into ids. prepare() has to run before save(), which relies on isNew_ and
 * shownTicks_.
 */
#include "contacts/ui/ContactPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "contacts/ContactsMessages.h"
#include "contacts/ui/ContactsPageSupport.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/WebAddress.h"
#include "widgets/FieldGrid.h"
#include "widgets/RecordBindings.h"

namespace {

// What the file keeps of a text: a Text8 or a Text16.
constexpr int32_t kShortText = 255;
// Capacity is separate from kLineLength: the single-line boxes stop typing at 255 characters even
// when their field is given this larger capacity.
constexpr int32_t kLongText = 65535;
// What the user can type into a line.
constexpr int kLineLength = 255;

// The order gives the combo indexes: 0 is "Vyberte", 1 "Žena", 2 "Muž". The binding is handed only
// the combo and the field, with no table from text to value, so don't reorder or insert entries
// here.
constexpr std::array<std::string_view, 3> kGenders{"Vyberte", "Žena", "Muž"};

QString utf8(const char* text) { return QString::fromUtf8(text); }

// The layout installs itself on `parent`, so the widget passed in must not have a layout yet; Qt
// refuses a second one.
QFormLayout* form(QWidget* parent) {
    auto* layout = new QFormLayout(parent);
    layout->setLabelAlignment(Qt::AlignLeft);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setVerticalSpacing(4);
    return layout;
}

}  // namespace

// bindings_ comes before tabs_ in the initialiser list, yet its callback uses tabs_ through
// reveal(). That works because the lambda only captures `this` here and needs tabs_ when it is
// called, so nothing may trigger it before tabs_ is set.
ContactPage::ContactPage(PageContext& context)
    : DialogPage(context),
      bindings_(context.objects.platform, [this](QWidget* box) { reveal(box); }),
      tabs_(new QTabWidget(this)) {
    tabs_->setObjectName("gKontakt");
    tabs_->setAccessibleName(utf8("Kontakt"));
    // The three builders also register their boxes with bindings_, and the first sets fullName_
    // and groups_, which activate() and fillGroups() use without a null check. The tabs are
    // created without a parent; addTab() hands them to the tab widget, which then owns them.
    tabs_->addTab(makeGeneralTab(), utf8("Obecné"));
    tabs_->addTab(makeAddressTab(), utf8("Poštovní adresy a ostatní informace"));
    tabs_->addTab(makeNotesTab(), utf8("Poznámky"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(tabs_);
    setFixedSize(640, 430);
}

// Creates the box and binds it in one step, so a field added through here is loaded and stored
// without touching prepare() or save(). The caller still has to place the returned box in a
// layout.
QLineEdit* ContactPage::text(QWidget* parent, const char* caption, const char* name, TNString TNKontakt::*field,
                             int32_t capacity) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(kLineLength);
    // Some share a row whose caption names them together ("PSČ / Obec").
    edit->setAccessibleName(QString::fromStdString(fieldName(caption)));
    bindings_.text(edit, field, fieldName(caption), capacity);
    return edit;
}

// Returns the container for the form row, while the line edit inside it comes back through `edit`.
// The edit is bound by text() like any other box; the button only reads it.
QWidget* ContactPage::address(QWidget* parent, const char* caption, const char* name, TNString TNKontakt::*field,
                              QLineEdit** edit) {
    auto* box = new QWidget(parent);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(3);
    *edit = text(box, caption, name, field, kLongText);
    auto* open = new QPushButton(QStringLiteral(">>>"), box);
    open->setObjectName(QString::fromUtf8(name) + QStringLiteral("Otevrit"));
    open->setToolTip(utf8("Otevřít www stránku v prohlížeči"));
    open->setFixedWidth(open->fontMetrics().horizontalAdvance(QStringLiteral(">>>")) + 16);
    line->addWidget(*edit, 1);
    line->addWidget(open);
    // The handler needs the edit itself, not `edit`: that points to a local variable of the
    // calling builder, which is gone by the time the button is clicked. `caption` is captured as a
    // bare pointer too, so callers must pass text that outlives the page, such as a string
    // literal.
    QLineEdit* target = *edit;
    connect(open, &QPushButton::clicked, this, [this, target, caption] { openAddress(target, caption); });
    return box;
}

void ContactPage::openAddress(QLineEdit* edit, const char* caption) {
    // The address comes from the box and not from the buffer, so one just typed opens without
    // saving first. It passes through the bindings with the capacity the box was bound with. No
    // value means it can't be stored and ends the call, while an empty string is a valid result,
    // handled separately below.
    const auto address = bindings_.storable(edit, edit->text().trimmed(), fieldName(caption), kLongText);
    if (!address) return;
    if (address->empty()) {
        bindings_.refuse(edit, cz("Adresa www stránek není vyplněna!"));
        return;
    }
    // Only the opened address goes through addressToOpen(); the text in the box stays as the user
    // typed it.
    context().objects.platform.openUrl(addressToOpen(*address));
}

QWidget* ContactPage::makeGeneralTab() {
    auto* tab = new QWidget;
    auto* columns = new QHBoxLayout(tab);
    auto* fields = new QWidget(tab);
    QFormLayout* rows = form(fields);
    rows->setContentsMargins(0, 0, 0, 0);
    // Kept in a member because activate() focuses this box and save() insists that it is filled.
    fullName_ = text(fields, "Celé jméno:", "edit29CeleJmeno", &TNKontakt::fullName, kLongText);
    rows->addRow(utf8("Celé jméno:"), fullName_);
    rows->addRow(utf8("Telefon 1:"), text(fields, "Telefon 1:", "edit29Telefon1", &TNKontakt::phone1, kShortText));
    rows->addRow(utf8("Telefon 2:"), text(fields, "Telefon 2:", "edit29Telefon2", &TNKontakt::phone2, kShortText));
    rows->addRow(utf8("Telefon 3:"), text(fields, "Telefon 3:", "edit29Telefon3", &TNKontakt::phone3, kShortText));
    rows->addRow(utf8("E-mail 1:"), text(fields, "E-mail 1:", "edit29Email1", &TNKontakt::email1, kShortText));
    rows->addRow(utf8("E-mail 2:"), text(fields, "E-mail 2:", "edit29Email2", &TNKontakt::email2, kShortText));
    rows->addRow(utf8("Mobilní e-mail:"),
                 text(fields, "Mobilní e-mail:", "edit29MobilniEmail", &TNKontakt::mobileEmail, kShortText));
    // Only satisfies the out parameter of address(); the button already holds its own pointer to
    // the edit.
    QLineEdit* web = nullptr;
    rows->addRow(utf8("Www stránky:"), address(fields, "Www stránky:", "edit29Www", &TNKontakt::web, &web));

    // Two boxes share one form row, so each passes its own caption to text(). Messages and
    // accessible names can then tell ICQ from Skype, though the row label names both.
    auto* messengers = new QWidget(fields);
    auto* pair = new QHBoxLayout(messengers);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->addWidget(text(messengers, "ICQ:", "edit29Icq", &TNKontakt::icq, kShortText));
    pair->addWidget(text(messengers, "Skype:", "edit29Skype", &TNKontakt::skype, kShortText));
    rows->addRow(utf8("ICQ / Skype:"), messengers);

    auto* gender = new QComboBox(fields);
    gender->setObjectName("combo29Pohlavi");
    for (std::string_view item : kGenders)
        gender->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    bindings_.choice(gender, &TNKontakt::gender);
    rows->addRow(utf8("Pohlaví:"), gender);
    // Gender, birth date and the reminder each use a binding of their own kind, since text()
    // covers line edits only. A new box of another kind must be bound here as well, or its value
    // is neither shown nor stored.
    QDateEdit* birth = makeDatePicker("date29Narozeni", fields);
    bindings_.date(birth, &TNKontakt::birthDate);
    rows->addRow(utf8("Datum narození:"), birth);
    auto* remind = new QCheckBox(utf8("Upozorňovat na narozeniny"), fields);
    remind->setObjectName("check29Narozeniny");
    bindings_.check(remind, &TNKontakt::birthdayReminder);
    rows->addRow(QString(), remind);

    // The stretch factors share the width 3:2: of 600 free pixels the fields would get about 360
    // and the groups 240, as far as minimum sizes allow.
    columns->addWidget(fields, 3);
    columns->addWidget(makeGroupsColumn(tab), 2);
    return tab;
}

// The list is not registered with bindings_, because a contact keeps group ids while the list
// shows one tick per existing group. fillGroups() and save() convert between the two.
QWidget* ContactPage::makeGroupsColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(utf8(" Skupiny:"), column);
    layout->addWidget(caption);
    groups_ = new contact_rows::GroupCheckList(column);
    groups_->setObjectName("chlist29Skupiny");
    caption->setBuddy(groups_);
    layout->addWidget(groups_, 1);
    auto* edit = new QPushButton(utf8("Upravit skupiny"), column);
    edit->setObjectName("btn29UpravitSkupiny");
    auto* all = new QPushButton(utf8("Vše"), column);
    all->setObjectName("btn29Vse");
    auto* none = new QPushButton(utf8("Nic"), column);
    none->setObjectName("btn29Nic");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(all);
    buttons->addWidget(none);
    layout->addLayout(buttons);
    // The groups may have been added, moved or deleted when the call returns, and ticks are
    // matched to groups by position alone. The list is therefore rebuilt before anyone reads
    // ticks() again.
    connect(edit, &QPushButton::clicked, this, [this] {
        context().dialog.UniDialog("SkupinyKontaktu", 0, 0);
        fillGroups();
    });
    // Both buttons change only the ticks on screen; the contact's ids follow in save().
    connect(all, &QPushButton::clicked, this, [this] { groups_->tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { groups_->tickAll(false); });
    return column;
}

QWidget* ContactPage::makeAddressTab() {
    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    // Yields the group box together with its form, because both are needed: the box as parent of
    // the line edits, the form to take the rows. The boxes enter the grid at the end of the
    // method.
    const auto section = [tab](const char* title) {
        auto* box = new QGroupBox(utf8(title), tab);
        return std::pair{box, form(box)};
    };

    auto [name, nameRows] = section(" Detaily jména:");
    nameRows->addRow(utf8("Křestní jméno:"),
                     text(name, "Křestní jméno:", "edit29Krestni", &TNKontakt::firstName, kShortText));
    nameRows->addRow(utf8("Druhé jméno:"),
                     text(name, "Druhé jméno:", "edit29Druhe", &TNKontakt::middleName, kShortText));
    nameRows->addRow(utf8("Příjmení:"), text(name, "Příjmení:", "edit29Prijmeni", &TNKontakt::surname, kShortText));
    nameRows->addRow(utf8("Tituly před:"),
                     text(name, "Tituly před:", "edit29TitulyPred", &TNKontakt::titlesBefore, kShortText));
    nameRows->addRow(utf8("Tituly za:"),
                     text(name, "Tituly za:", "edit29TitulyZa", &TNKontakt::titlesAfter, kShortText));

    auto [post, postRows] = section(" Poštovní adresa:");
    postRows->addRow(utf8("Ulice:"), text(post, "Ulice:", "edit29Ulice", &TNKontakt::street, kShortText));
    auto* place = new QWidget(post);
    auto* placeLine = new QHBoxLayout(place);
    placeLine->setContentsMargins(0, 0, 0, 0);
    QLineEdit* postcode = text(place, "PSČ:", "edit29Psc", &TNKontakt::postcode, kShortText);
    // The postcode keeps 60 pixels and the town, added with stretch 1, takes the rest of the row.
    postcode->setFixedWidth(60);
    placeLine->addWidget(postcode);
    placeLine->addWidget(text(place, "Obec:", "edit29Obec", &TNKontakt::town, kShortText), 1);
    postRows->addRow(utf8("PSČ / Obec:"), place);
    postRows->addRow(utf8("Okres:"), text(post, "Okres:", "edit29Okres", &TNKontakt::district, kShortText));
    postRows->addRow(utf8("Kraj:"), text(post, "Kraj:", "edit29Kraj", &TNKontakt::region, kShortText));
    postRows->addRow(utf8("Stát:"), text(post, "Stát:", "edit29Stat", &TNKontakt::country, kShortText));
    postRows->addRow(utf8("Pevná linka:"),
                     text(post, "Pevná linka:", "edit29PevnaLinka", &TNKontakt::landline, kShortText));

    auto [work, workRows] = section(" Zaměstnání:");
    workRows->addRow(utf8("Firma:"), text(work, "Firma:", "edit29Firma", &TNKontakt::company, kShortText));
    workRows->addRow(utf8("Pozice:"), text(work, "Pozice:", "edit29Pozice", &TNKontakt::position, kShortText));
    workRows->addRow(utf8("Obor:"), text(work, "Obor:", "edit29Obor", &TNKontakt::branch, kShortText));
    workRows->addRow(utf8("Telefon:"),
                     text(work, "Telefon:", "edit29FiremniTelefon", &TNKontakt::companyPhone, kShortText));
    QLineEdit* companyWeb = nullptr;
    workRows->addRow(utf8("Internet:"),
                     address(work, "Internet:", "edit29Internet", &TNKontakt::companyWeb, &companyWeb));

    auto [other, otherRows] = section(" Ostatní informace:");
    otherRows->addRow(utf8("Číslo průkazu:"),
                      text(other, "Číslo průkazu:", "edit29Prukaz", &TNKontakt::idCard, kShortText));
    otherRows->addRow(utf8("Bankovní spojení:"),
                      text(other, "Bankovní spojení:", "edit29Banka", &TNKontakt::bankAccount, kShortText));
    otherRows->addRow(utf8("Pomocné 1:"),
                      text(other, "Pomocné 1:", "edit29Pomocne1", &TNKontakt::auxiliary1, kShortText));
    otherRows->addRow(utf8("Pomocné 2:"),
                      text(other, "Pomocné 2:", "edit29Pomocne2", &TNKontakt::auxiliary2, kShortText));
    otherRows->addRow(utf8("Pomocné 3:"),
                      text(other, "Pomocné 3:", "edit29Pomocne3", &TNKontakt::auxiliary3, kShortText));

    grid->addWidget(name, 0, 0);
    grid->addWidget(post, 0, 1);
    grid->addWidget(work, 1, 0);
    grid->addWidget(other, 1, 1);
    return tab;
}

QWidget* ContactPage::makeNotesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* notes = new QPlainTextEdit(tab);
    notes->setObjectName("memo29Poznamky");
    // Without this, Tab would insert a tab character and keyboard users could not leave the memo
    // with it.
    notes->setTabChangesFocus(true);
    bindings_.memo(notes, &TNKontakt::notes, "Poznámky", kLongText);
    auto* caption = new QLabel(utf8("Poznámky:"), tab);
    caption->setBuddy(notes);
    layout->addWidget(caption);
    layout->addWidget(notes, 1);
    return tab;
}

// An index that names no contact means a new one; openNewContact() passes -1 for this. An existing
// contact is copied into the buffer, so edits reach the list only through save(). The buffer must
// be filled first, since both the bindings and fillGroups() read from it.
bool ContactPage::prepare() {
    TNKontakty& contacts = contacts_page::contactsOf(context());
    isNew_ = !contacts.valid(context().index);
    contacts.activeContact = isNew_ ? TNKontakt() : contacts[context().index];
    bindings_.show(contacts.activeContact);
    fillGroups();
    return true;
}

// Depends on isNew_, so it gives the right answer only after prepare(). An existing contact falls
// back to the normal titles when the look has no edit titles.
PageTitles ContactPage::titles(const PageLook& look) const {
    return !isNew_ && look.editTitles ? *look.editTitles : look.titles;
}

void ContactPage::activate() {
    // The first tab is brought forward before focusing, because fullName_ lives on it and could
    // not take visible focus while another tab is shown.
    tabs_->setCurrentIndex(0);
    fullName_->setFocus();
}

// The ticks come from the buffer as stored; ticks changed since the page opened are dropped.
void ContactPage::fillGroups() {
    // With groups 4, 7 and 9 and a contact holding ids 7 and 12, the ticks become false, true,
    // false. Id 12 has no row, so it can't be read back from the list; shownTicks_ records this
    // starting state so that save() can tell whether the user changed anything.
    const TNKontakty& contacts = contacts_page::contactsOf(context());
    groups_->fill(contacts_page::groupNames(contacts.groups));
    shownTicks_ = contacts_page::groupTicks(contacts.groups, contacts.activeContact.groupIds);
    groups_->setTicks(shownTicks_);
}

void ContactPage::reveal(QWidget* box) {
    // A box on a hidden tab can't show its focus, so its tab is selected first. isAncestorOf()
    // also finds boxes nested deeper, such as the postcode inside its shared row.
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->widget(i)->isAncestorOf(box)) tabs_->setCurrentIndex(i);
    box->setFocus();
}

// Returning false means the contact was not saved. Each check comes before the list is touched, so
// a refused save can alter the buffer but not a listed contact.
bool ContactPage::save() {
    PageContext& page = context();
    TNKontakty& contacts = contacts_page::contactsOf(page);
    TNKontakt& buffer = contacts.activeContact;
    if (!bindings_.store(buffer)) return false;
    // Untouched ticks keep the ids of groups that no longer exist: a new group may take one.
    if (groups_->ticks() != shownTicks_) buffer.groupIds = contacts_page::tickedIds(contacts.groups, groups_->ticks());
    // The name is trimmed for this test, so one made of spaces counts as empty. refuse() supplies
    // the result that ends the save.
    if (fullName_->text().trimmed().isEmpty())
        return bindings_.refuse(fullName_, cz("Není vyplněna položka \"Celé jméno!\"\nTato položka je povinná.\n"
                                              "Vyplňte ji a opakujte uložení kontaktu."));
    if (isNew_) {
        // openNewContact() tests the same limit before opening the page; here it is tested again
        // at the moment the contact is really added.
        if (contacts.full()) {
            page.objects.platform.messageBox(contactsMessage::limitReached(), contactsMessage::limitTitle(),
                                             Platform::Buttons::Ok, Platform::Icon::Information);
            return false;
        }
        // The result is the position of the new entry, and a negative one means that nothing was
        // added. It must be checked before it is used as an index.
        const int32_t added = contacts.add(buffer.fullName);
        if (added < 0) {
            page.objects.platform.showError(
                cz("Kontakt se nepodařilo přidat!\nNedostatek paměti.\n"
                   "Ukončete některé programy a akci opakujte."));
            return false;
        }
        // Assigning the buffer overwrites the whole entry, including its id. The buffer of a new
        // contact began as a default TNKontakt, so the id of the added entry is set aside and put
        // back afterwards.
        const int32_t id = contacts[added].id;
        contacts[added] = buffer;
        contacts[added].id = id;
    } else {
        // No id needs rescuing here: prepare() copied the buffer from this same entry, id
        // included.
        contacts[page.index] = buffer;
    }
    // The change is marked before saving is requested. saveConfirmed() returns nothing, so the
    // page reports success once the list in memory is updated, whatever becomes of the file.
    contacts.markChanged();
    contacts_page::saveConfirmed(page);
    return true;
}
