/*
 * Edits one list of named values on a working copy that save puts back. Handlers change the
 * working list first and then bring the widget in line, so a widget row and a working index mean
 * the same entry. Renaming happens as the user types, which lets a name be empty for a while; the
 * check comes when the field loses focus and again on saving. Entries are remembered by identifier
 * where their index may change in between.
 */
#include "lists/ui/ValueListPage.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/OwnerDrawnRows.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/ListPageParts.h"

namespace {

// Limits what can be typed; selectionStep raises the limit for a longer stored name.
constexpr int kNameLength = 64;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A caption that names its box, for the keyboard and for screen readers.
QLabel* captionOf(const QString& text, QWidget* box) {
    auto* label = new QLabel(text, box->parentWidget());
    label->setBuddy(box);
    return label;
}

// The field's name as the editor's messages give it: its caption without the colon.
std::string fieldName(const char* caption) {
    std::string name(caption);
    if (!name.empty() && name.back() == ':') name.pop_back();
    return name;
}

}  // namespace

ValueListPage::ValueListPage(PageContext& context, const ValueListPageTexts& texts, ListOf listOf)
    : DialogPage(context),
      texts_(texts),
      edited_(listOf(context.objects.document.list)),
      list_(new QListWidget(this)),
      name_(new QLineEdit(this)),
      newName_(new QLineEdit(this)) {
    list_->setObjectName(texts.listName);
    list_->setItemDelegate(new owner_drawn::TextRowDelegate(*list_, 17, 6, 1, false));
    list_->setUniformItemSizes(true);
    name_->setObjectName(texts.nameEdit);
    name_->setMaxLength(kNameLength);
    // The filter lets the page notice when the name field loses focus.
    name_->installEventFilter(this);
    newName_->setObjectName(texts.newNameEdit);
    newName_->setMaxLength(kNameLength);

    auto* add = list_parts::button(texts.addButton, "btnPridat", this);
    auto* remove = list_parts::button(texts.deleteButton, "btnVymazat", this);
    up_ = list_parts::button("Posunout o řádek výš", "btnVys", this);
    down_ = list_parts::button("Posunout o řádek níž", "btnNiz", this);
    auto* sort = list_parts::button("Seřadit podle abecedy", "btnSeradit", this);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(4);
    controls->addWidget(captionOf(utf8(texts.nameLabel), name_));
    controls->addWidget(name_);
    controls->addSpacing(8);
    controls->addWidget(captionOf(utf8(texts.newNameLabel), newName_));
    controls->addWidget(newName_);
    controls->addWidget(add);
    controls->addSpacing(8);
    controls->addWidget(remove);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(utf8("Další možnosti:"), this));
    controls->addWidget(up_);
    controls->addWidget(down_);
    controls->addWidget(sort);
    controls->addStretch();
    list_parts::layOut(this, utf8(texts.listHeader), list_, controls);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { selectionStep(); });
    // textEdited reports typing but not setText, so showing another entry's name in selectionStep
    // is not taken for a rename.
    connect(name_, &QLineEdit::textEdited, this, &ValueListPage::nameEdited);
    connect(add, &QPushButton::clicked, this, &ValueListPage::addEntry);
    connect(remove, &QPushButton::clicked, this, &ValueListPage::deleteEntry);
    connect(up_, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveEntry(+1); });
    connect(sort, &QPushButton::clicked, this, &ValueListPage::sortEntries);
}

bool ValueListPage::prepare() {
    // On failure the page still reports true and shows no entries of its own; prepared_ then keeps
    // save from touching the catalogue.
    prepared_ = edited_.copyToWorking();
    if (!prepared_)
        showFailure(texts_.copyFailed);
    else
        fill(0);
    return true;
}

void ValueListPage::activate() {
    selectionStep();
    name_->setFocus();
}

bool ValueListPage::save() {
    // A copy that was never made must not replace the catalogue's list.
    if (!prepared_) return true;
    // Checks the entries renamed on this page, so an empty name that was already stored and left
    // alone does not block saving. The first empty one is selected, reported and stops the save.
    for (int32_t i = 0; i < edited_.working.count(); ++i)
        if (renamed_.count(edited_.working.idAt(i)) && refuseEmptyName(i)) return false;
    if (!edited_.copyBack()) showFailure(texts_.saveFailed);
    context().objects.document.list.markChanged(true, true);
    return true;
}

void ValueListPage::fill(int row) {
    QStringList names;
    for (const ValueListEntry& entry : edited_.working.entries()) names << toQString(entry.name);
    list_parts::fillNames(*list_, names, row);
}

void ValueListPage::selectionStep() {
    const int row = list_->currentRow();
    const bool selected = row >= 0 && row < edited_.working.count();
    const QString name = selected ? toQString(edited_.working.at(row).name) : QString();
    // A stored name longer than the field is shown whole.
    name_->setMaxLength(std::max(kNameLength, static_cast<int>(name.size())));
    // Set after the maximum length, because the field cuts text to its current limit. A name of 80
    // characters raises the limit to 80, and the next one of 10 brings it back to 64.
    name_->setText(name);
    list_parts::enableMoves(*up_, *down_, row, list_->count());
}

void ValueListPage::nameEdited(const QString& text) {
    const int row = list_->currentRow();
    if (row < 0 || row >= edited_.working.count()) return;
    const std::optional<TNString> name = list_parts::typedName(
        *name_, text, context().objects.platform, fieldName(texts_.nameLabel), edited_.working.at(row).name);
    // No value means the typed text was not accepted, so the entry, its mark and the list row stay
    // as they were.
    if (!name) return;
    edited_.working.rename(row, *name);
    // Identifiers are kept instead of rows, because moving, sorting and deleting change the rows.
    renamed_.insert(edited_.working.idAt(row));
    // Only this row's text is updated; a refill would select anew and reset the field while the
    // user is typing in it.
    list_->item(row)->setText(text);
}

// Watches for focus leaving the name field and schedules the empty-name check. Switching to
// another window or opening a popup, such as the field's context menu, does not count as leaving.
bool ValueListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == name_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const int row = list_->currentRow();
        // The message waits until the click that moved the focus is handled; it names the
        // entry that was being edited, even if that click selected another one.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && row >= 0 &&
            row < edited_.working.count()) {
            const int32_t identifier = edited_.working.idAt(row);
            // Passing the page as context drops the pending check if the page is destroyed first.
            QTimer::singleShot(0, this, [this, identifier] { checkLeftName(identifier); });
        }
    }
    // The event is passed on in every case, so the field still handles its own loss of focus.
    return DialogPage::eventFilter(watched, event);
}

void ValueListPage::checkLeftName(int32_t identifier) {
    const int32_t index = edited_.working.indexOfId(identifier);
    // A negative index means the entry no longer exists, so there is nothing to complain about.
    if (index >= 0) refuseEmptyName(index);
}

// Returns true when the name is empty and the user has been told; false means the entry is fine.
bool ValueListPage::refuseEmptyName(int32_t index) {
    if (!edited_.working.at(index).name.empty()) return false;
    // The entry is selected before the message, so the name field shows the one at fault and gets
    // the focus for correcting it.
    if (list_->currentRow() != index) list_->setCurrentRow(index);
    context().objects.platform.showError(cz(texts_.emptyName));
    name_->setFocus();
    return true;
}

void ValueListPage::addEntry() {
    const std::optional<TNString> name = list_parts::newName(*newName_, context().objects.platform,
                                                             cz(texts_.emptyNewName), fieldName(texts_.newNameLabel));
    if (!name) return;
    if (edited_.working.add(*name) < 0) showFailure(texts_.addFailed);
    newName_->clear();
    // A new entry goes to the end of the list, so the last index selects it.
    afterChange(edited_.working.count() - 1);
}

void ValueListPage::deleteEntry() {
    const int row = list_->currentRow();
    if (row < 0 || row >= edited_.working.count()) return;
    edited_.working.remove(row);
    // After the removal the same row number stands for the entry that followed the deleted one.
    afterChange(row);
}

void ValueListPage::moveEntry(int step) {
    const int row = list_->currentRow();
    const int other = row + step;
    // Stops at both ends: from row 0 a step of -1 gives -1, and from the last row +1 gives the
    // count. Without a selection the row is -1, which is tested separately because +1 would lead
    // to 0.
    if (row < 0 || other < 0 || other >= edited_.working.count()) return;
    edited_.working.swap(row, other);
    afterChange(other);
}

void ValueListPage::sortEntries() {
    Platform& platform = context().objects.platform;
    platform.setBusy(true);
    // The order of letters comes from the program's character table and not from plain byte
    // comparison.
    edited_.working.sortByName(context().objects.common.characterOrder());
    platform.setBusy(false);
    // The selection keeps its row number, not its entry, so another name may be selected after
    // sorting.
    afterChange(list_->currentRow());
}

// Common last step of adding, deleting, moving and sorting: refill the widget from the working
// list, then refresh the name field and move buttons explicitly, since the same row may now hold a
// different entry.
void ValueListPage::afterChange(int row) {
    fill(row);
    selectionStep();
    name_->setFocus();
}

void ValueListPage::showFailure(const char* firstLine) {
    context().objects.platform.showError(cz(std::string(firstLine) + "\n" + list_parts::kMemoryAdvice));
}
