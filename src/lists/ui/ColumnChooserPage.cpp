/*
 * Lets the user tick and reorder the columns of a preset. prepare copies the preset's set into the
 * document's working set, the ticks and moves change that copy at once, and save copies it back.
 * Row n of the list widget stands for column n of the working set throughout, so a change of order
 * goes into the set first and the widget is refilled from it.
 */
#include "lists/ui/ColumnChooserPage.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "mainwindow/ProgramObjects.h"
#include "widgets/ListPageParts.h"

ColumnChooserPage::ColumnChooserPage(PageContext& context)
    : DialogPage(context), list_(new QListWidget(this)), hint_(new QPlainTextEdit(this)) {
    list_->setObjectName("chlist34Sloupce");
    list_->setAccessibleName(QString::fromUtf8("Sloupce"));
    hint_->setObjectName("memo34Popis");
    hint_->setReadOnly(true);
    hint_->setFixedHeight(110);
    up_ = list_parts::button("Posunout o řádek výš", "btn34Vys", this);
    down_ = list_parts::button("Posunout o řádek níž", "btn34Niz", this);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(4);
    auto* hintCaption = new QLabel(QString::fromUtf8("Popis:"), this);
    hintCaption->setBuddy(hint_);
    controls->addWidget(hintCaption);
    controls->addWidget(hint_);
    controls->addSpacing(8);
    controls->addWidget(new QLabel(QString::fromUtf8("Možnosti:"), this));
    controls->addWidget(up_);
    controls->addWidget(down_);
    controls->addStretch();
    list_parts::layOut(this, QString::fromUtf8(" Sloupce seznamu (zaškrtnuté se zobrazují):"), list_, controls);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { clickStep(); });
    connect(list_, &QListWidget::itemChanged, this, &ColumnChooserPage::itemChecked);
    connect(up_, &QPushButton::clicked, this, [this] { moveColumn(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveColumn(+1); });
}

// The preset is looked up from the setting on each call, so prepare and save refer to the same set
// only while that setting stays the same.
TNSloupce& ColumnChooserPage::preset() const {
    ProgramObjects& objects = context().objects;
    return objects.document.list.columnSets.preset(objects.setup.getInt("TypZobrazeniSloupcu"));
}

TNSloupce& ColumnChooserPage::working() const { return context().objects.document.list.workingColumns; }

bool ColumnChooserPage::prepare() {
    // The outcome is kept for save, which leaves the preset alone if no working copy was made. The
    // method returns true in both cases, after showing the error.
    prepared_ = working().copyFrom(preset());
    if (!prepared_)
        context().objects.platform.showError(
            cz(std::string("Dočasný objekt seznamu sloupců se nepodařilo vytvořit!\n") + list_parts::kMemoryAdvice));
    else
        fill(0);
    return true;
}

void ColumnChooserPage::activate() {
    list_->setFocus();
    // fill runs with the list's signals blocked, so the hint and the move buttons get their first
    // state here.
    clickStep();
}

bool ColumnChooserPage::save() {
    if (!prepared_) return true;
    if (!preset().copyFrom(working()))
        context().objects.platform.showError(
            cz(std::string("Seznam sloupců se nepodařilo uložit!\n") + list_parts::kMemoryAdvice));
    context().objects.document.list.markChanged(true, true);
    return true;
}

void ColumnChooserPage::fill(int row) {
    filling_ = true;
    // Adding items and setting their ticks would otherwise emit itemChanged, and itemChecked would
    // write a half-filled list back into the working set.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (const TNSloupec& column : working().columns()) {
        // A column without a caption (the kind icon) is named by its hint.
        auto* item = new QListWidgetItem(toQString(column.caption.empty() ? column.hint : column.caption), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(column.visible ? Qt::Checked : Qt::Unchecked);
    }
    // Clamping keeps a row past the end usable: with 5 columns, row 7 selects 4. The count is
    // tested first because an empty list would give clamp an upper bound below the lower one.
    if (list_->count() > 0) list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
    filling_ = false;
}

void ColumnChooserPage::clickStep() {
    // Selecting the first row emits currentRowChanged and so runs this method once more inside the
    // call; the row is read again afterwards, and both passes set the same state.
    if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
    const int row = list_->currentRow();
    hint_->setPlainText(row >= 0 && row < working().count() ? toQString(working()[row].hint) : QString());
    list_parts::enableMoves(*up_, *down_, row, list_->count());
}

void ColumnChooserPage::itemChecked() {
    if (filling_) return;
    TNSloupce& set = working();
    // The signal doesn't say which row changed in terms of the set, so the ticks are copied by
    // position for the whole list.
    for (int i = 0; i < list_->count() && i < set.count(); ++i)
        set[i].visible = list_->item(i)->checkState() == Qt::Checked;
}

void ColumnChooserPage::moveColumn(int step) {
    const int row = list_->currentRow();
    const int other = row + step;
    TNSloupce& set = working();
    // The row needs its own test: with nothing selected it is -1, and a step of +1 would give a
    // valid-looking neighbour 0.
    if (row < 0 || other < 0 || other >= set.count()) return;
    // For row 2 and step -1, columns 2 and 1 change places and the selection follows to row 1. The
    // swap must come before fill, which reads the set.
    std::swap(set[row], set[other]);
    fill(other);
    // Needed after fill, whose blocked signals leave the hint and buttons at the old row.
    clickStep();
    list_->setFocus();
}
