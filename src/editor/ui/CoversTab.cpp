/*
 * Shows and edits the covers of the working record: the list on the left, the chosen cover's name,
 * note and picture on the right. row_ is the chosen index and cover() turns it into a pointer or
 * null, which the handlers test before acting. Adding, deleting and moving go through
 * listChanged() to refill(), which rebuilds the rows, selects one and runs coversChanged_.
 * Choosing a row runs only select(), which renews the right side and the buttons. The picture
 * files are the business of CoverFileSession.
 */
#include "editor/ui/CoversTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "catalogue/CoverPictures.h"
#include "catalogue/CoversFolder.h"
#include "core/Cp1250.h"
#include "core/PathText.h"
#include "core/platform/FileDialog.h"
#include "core/platform/qt/QtText.h"
#include "editor/ui/SubListParts.h"
#include "widgets/CoverImage.h"

namespace {

constexpr int kNameLength = 255;
constexpr int kNoteLength = 2048;
constexpr int kRowHeight = 19;

}  // namespace

// parts, files and setup are kept as references and must outlive the tab. The widgets are children
// of the tab and go with it, while fields_ is owned by its unique_ptr.
CoversTab::CoversTab(EditorParts& parts, CoverFileSession& files, TNSetup& setup, QPixmap placeholder,
                     std::function<void()> coversChanged)
    : parts_(parts),
      files_(files),
      setup_(setup),
      placeholder_(std::move(placeholder)),
      coversChanged_(std::move(coversChanged)),
      list_(makeEntryList(this, "list15Obaly")),
      preview_(new HoverLabel({}, {}, this)),
      up_(makeButton(this, "btn15ObalNahoru", "Nahoru", "Posunout obal v seznamu o řádek výš")),
      down_(makeButton(this, "btn15ObalDolu", "Dolů", "Posunout obal v seznamu o řádek níž")),
      load_(makeButton(this, "btn15ObalVlozitObrazek", "Vložit obrázek z disku")),
      delete_(makeButton(this, "btn15ObalVymazat", "Vymazat obal")) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);

    auto* left = new QVBoxLayout;
    auto* listCaption = makeHeading(this, " Seznam vložených obalů:");
    listCaption->setBuddy(list_);
    left->addWidget(listCaption);
    list_->setFixedWidth(200);
    list_->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(kRowHeight));
    left->addWidget(list_, 1);
    auto* moves = new QHBoxLayout;
    moves->addWidget(up_);
    moves->addWidget(down_);
    left->addLayout(moves);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* fieldsBox = new QWidget(this);
    // The fields ask cover() for their target instead of holding a pointer, so they follow row_
    // and the working record. The second callback carries the cover's name over to its row.
    fields_ = std::make_unique<EntryFields<TNMediaObal>>(
        fieldsBox, parts.platform, [this] { return cover(); },
        [this] {
            // QListWidget::item() gives null past the end, so the row is checked against the
            // widget too and not only against the covers.
            if (const TNMediaObal* c = cover(); c && row_ < list_->count())
                list_->item(row_)->setText(toQString(c->Nazev));
        });
    name_ = fields_->text("Název obalu:", "edit15ObalNazev", kNameLength, &TNMediaObal::Nazev);
    LimitedMemo* note = fields_->memo("Poznámka k obalu:", "memo15ObalPoznamka", kNoteLength, &TNMediaObal::Poznamka);
    note->setMaximumHeight(90);
    right->addWidget(fieldsBox);

    auto* pictureRow = new QHBoxLayout;
    preview_->setObjectName("img15ObalNahled");
    preview_->setToolTip(QString::fromUtf8("Kliknutím otevřete obal ve výchozí aplikaci pro JPEG obrázky..."));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFixedSize(kPreviewSide + 4, kPreviewSide + 4);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setCursor(Qt::PointingHandCursor);
    pictureRow->addWidget(preview_, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    QPushButton* add = makeButton(this, "btn15ObalPridat", "Přidat nový obal");
    for (QPushButton* b : {add, load_, delete_}) buttons->addWidget(b);
    buttons->addStretch(1);
    pictureRow->addLayout(buttons);
    pictureRow->addStretch(1);
    right->addLayout(pictureRow);
    right->addStretch(1);
    row->addLayout(right, 1);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) { select(r); });
    connect(add, &QPushButton::clicked, this, [this] { addCover(); });
    connect(load_, &QPushButton::clicked, this, [this] { loadPicture(); });
    connect(delete_, &QPushButton::clicked, this, [this] { deleteCover(); });
    connect(up_, &QPushButton::clicked, this, [this] { moveCover(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveCover(1); });
    connect(preview_, &HoverLabel::clicked, this, [this] { openPicture(); });
    // Each opening starts at the first cover.
    parts.bindings.custom(
        [this](TNMediaItem& r) {
            // The session learns of the record's covers before refill() draws a preview from them.
            files_.opened(r.Obaly);
            // Forgets the row chosen in the record edited before.
            row_ = -1;
            refill();
        },
        [](TNMediaItem&) { return true; });
}

// Looked up anew on each call, because adding, removing and swapping change what stands at an
// index. Do not keep the pointer across such a change.
TNMediaObal* CoversTab::cover() { return row_ >= 0 && row_ < covers().count() ? &covers()[row_] : nullptr; }

void CoversTab::refill() {
    QStringList names;
    for (int32_t i = 0; i < covers().count(); ++i) names.push_back(toQString(covers()[i].Nazev));
    setRowTexts(list_, names);
    // The old row can lie past the end: deleting the last of three covers leaves row_ at 2 with
    // two covers, and keptRow() settles the row for the new count.
    row_ = keptRow(row_, static_cast<int>(names.size()));
    {
        // Without the blocker currentRowChanged would run select() as well. The direct call below
        // also covers an unchanged row number, for which Qt sends no signal.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(row_);
    }
    select(row_);
    coversChanged_();
}

void CoversTab::select(int row) {
    // Qt reports -1 when no row is current; that and any other row outside the covers is replaced
    // through keptRow().
    row_ = row < 0 || row >= covers().count() ? keptRow(0, covers().count()) : row;
    const TNMediaObal* c = cover();
    fields_->show(c);
    showPreview();
    // With a single cover both moves are off: row 0 is neither above 0 nor below 1 - 1 = 0.
    up_->setEnabled(c && row_ > 0);
    down_->setEnabled(c && row_ < covers().count() - 1);
    load_->setEnabled(c != nullptr);
    delete_->setEnabled(c != nullptr);
}

// The placeholder serves two cases: no cover is chosen, or previewPicture() yields nothing for the
// chosen one.
void CoversTab::showPreview() {
    if (const TNMediaObal* c = cover()) {
        if (const auto picture = previewPicture(*c, parts_.platform)) {
            preview_->setPixmap(QPixmap::fromImage(toQImage(*picture)));
            return;
        }
    }
    preview_->setPixmap(placeholder_);
}

void CoversTab::listChanged(int row) {
    // Set before refill(), which takes row_ as the row to keep.
    row_ = row;
    refill();
    name_->setFocus();
}

void CoversTab::addCover() {
    // A full list is refused before add() is tried, so the error further down is left for other
    // failures, which add() reports with a negative index.
    if (refuseWhenFull(parts_.platform, covers().count(), static_cast<int>(TNMediaObaly::kCapacity), "další obal",
                       "obalů u jednoho záznamu"))
        return;
    const int32_t added = covers().add(cz("Název obalu"));
    if (added < 0) {
        parts_.platform.showError(
            cz("Nový obal se nepodařilo přidat!\nPravděpodobně se jedná o nedostatek paměti, který může být vyřešen "
               "tím, že ukončíte některé programy nebo restartujete počítač."));
        return;
    }
    listChanged(added);
}

void CoversTab::loadPicture() {
    TNMediaObal* c = cover();
    if (!c) return;
    FileDialogRequest request;
    request.filter =
        cz("Všechny podporované formáty obrázků (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File "
           "(*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg");
    request.defaultExtension = cz("jpg");
    const std::optional<ChosenFile> chosen =
        chooseFileRememberingFolder(parts_.platform, setup_, request, "ObalyOpenDir");
    // A dialog closed without a choice leaves the cover as it was.
    if (!chosen) return;
    {
        const BusyCursor busy(parts_.platform);
        files_.load(*c, toPath(chosen->path));
    }
    showPreview();
    // The rows stay as they are, so refill() is not needed, but the general tab shows the first
    // cover and must hear of a new picture.
    coversChanged_();
}

// The picture file stays until the editing is over: the catalogue's record still names it.
void CoversTab::deleteCover() {
    if (!cover()) return;
    covers().remove(row_);
    // The same index now names the cover that followed the deleted one, if there was one.
    listChanged(row_);
}

void CoversTab::moveCover(int by) {
    // Moving row 0 up gives -1 and moving the last row down gives the count; both are refused.
    // Otherwise the selection follows the moved cover to its new row.
    const int to = row_ + by;
    if (!cover() || to < 0 || to >= covers().count()) return;
    covers().swap(row_, to);
    listChanged(to);
}

// The name and the folder's content come from outside: only a picture is handed on.
void CoversTab::openPicture() {
    // A click does nothing when no cover is chosen or viewableCoverFile() finds no file to give.
    const TNMediaObal* c = cover();
    if (!c) return;
    if (const std::optional<std::filesystem::path> file = viewableCoverFile(files_.images().folder(), c->Soubor))
        parts_.platform.openFile(*file);
}
