/*
 * Puts together the record editor: a side panel, the title fields at the top and a set of tabs
 * that depends on the record's kind. The controls work on the list's working record, never on the
 * stored one: prepare opens it, activate shows it through the bindings, and save checks the input,
 * stores it into the working record and then into the catalogue. The constructor builds the tabs
 * of all kinds at once, and showKind picks those that fit. prepare has to succeed before the other
 * steps, which rely on the kind it found.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "catalogue/CoversFolder.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/PageRegistry.h"
#include "dialogs/ui/TfrmUnidlg.h"
#include "editor/CoverFileSession.h"
#include "editor/NumericFields.h"
#include "editor/RecordKindTexts.h"
#include "editor/WorkingRecord.h"
#include "editor/ui/CoversTab.h"
#include "editor/ui/GeneralTab.h"
#include "editor/ui/MediaTabs.h"
#include "editor/ui/OtherTab.h"
#include "editor/ui/RecordEditorPages.h"
#include "editor/ui/ReleaseDate.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/WebAddress.h"
#include "widgets/CoverImage.h"
#include "widgets/FieldGrid.h"
#include "widgets/NumericEdit.h"

namespace {

// Each bit is 1 shifted by the record's kind number, which showKind computes the same way: kind 2
// gives 4, which is kVideo. The shifts have to match the kind numbers of the records.
constexpr unsigned kAudio = 1u << 1;
constexpr unsigned kVideo = 1u << 2;
constexpr unsigned kKniha = 1u << 3;
constexpr unsigned kAll = kAudio | kVideo | kKniha;

constexpr int kSidePanelWidth = 178;

// The side panel's soft blue fade.
class GradientPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The colour stops are shares of the current height, so the fade follows every resize. On a
    // panel 600 pixels high the dark part has faded by pixel 54 (0.09) and the light blue is
    // reached at 120 (0.2).
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Darker behind the white kind label at the top.
        QLinearGradient fade(0, 0, 0, height());
        fade.setColorAt(0, QColor(0x4A, 0x6F, 0x9C));
        fade.setColorAt(0.09, QColor(0xB4, 0xC8, 0xE0));
        fade.setColorAt(0.2, QColor(0xDC, 0xE6, 0xF2));
        fade.setColorAt(1, QColor(0xF7, 0xF9, 0xFC));
        painter.fillRect(rect(), fade);
    }
};

QLabel* caption(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace

// autoFill may be null, which leaves the page without automatic filling. The factory keeps the
// pointer for every page it makes later, so the object must outlive the registry's use.
void registerRecordEditorPages(PageRegistry& pages, RecordAutoFill* autoFill) {
    pages.add("PridatZaznam", PageRegistry::factoryOf<KindChoicePage>());
    pages.add("ZaznamAudioVideoKniha",
              [autoFill](PageContext& context) { return std::make_unique<RecordEditorPage>(context, autoFill); });
}

// The bindings are given reveal before the tabs exist; that is fine because it is called only when
// a control has to be shown. tabs_ must be made before makeTabs, which adds pages to it, and
// parts_ refers to bindings_, so all panels and tabs register with the same set.
RecordEditorPage::RecordEditorPage(PageContext& context, RecordAutoFill* autoFill)
    : DialogPage(context),
      autoFill_(autoFill),
      bindings_(context.objects.platform, [this](QWidget* control) { reveal(control); }),
      parts_{bindings_, context.objects.platform, context.objects.document.list,
             [&dialog = context.dialog](const char* page) { dialog.UniDialog(page, 0, -1); },
             context.objects.common.characterOrder()} {
    auto* body = new QHBoxLayout(this);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(makeSidePanel());
    auto* main = new QVBoxLayout;
    main->setContentsMargins(8, 6, 8, 0);
    main->setSpacing(6);
    main->addWidget(makeTopPanel());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("pagec15Vlastnosti");
    tabs_->setAccessibleName(QString::fromUtf8("Vlastnosti záznamu"));
    makeTabs();
    main->addWidget(tabs_, 1);
    body->addLayout(main, 1);
    setMinimumSize(820, 600);
}

// Saved or not, the editing is over: picture files no record names any more go.
RecordEditorPage::~RecordEditorPage() { coverFiles_->finished(); }

QWidget* RecordEditorPage::makeSidePanel() {
    auto* panel = new GradientPanel(this);
    panel->setObjectName("panel15Vlevo");
    panel->setFixedWidth(kSidePanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 10, 10, 8);
    column->setSpacing(4);

    auto* kindBox = new QWidget(panel);
    QFont kindFont;
    kindFont.setPointSize(20);
    kindFont.setBold(true);
    kindLabel_ = std::make_unique<ShadowedLabel>(kindBox, "label15Typ", kindFont, Qt::white, QColor(0x1C, 0x3A, 0x5E));
    kindLabel_->text()->setToolTip(QString::fromUtf8("Typ záznamu"));
    // A sample text, so that the label has a height to measure below; showKind puts in the real
    // one.
    kindLabel_->setText(QStringLiteral("AUDIO"));
    kindLabel_->move({0, 0});
    // The box has no layout, as the label is placed by hand, so it would not take its height from
    // the label.
    kindBox->setFixedHeight(kindLabel_->text()->sizeHint().height() + 2);
    column->addWidget(kindBox);
    column->addSpacing(6);

    kod_ = new QLineEdit(panel);
    kod_->setObjectName("edit15Kod");
    kod_->setMaxLength(128);
    QLabel* kodCaption = caption("Označení:", panel);
    kodCaption->setBuddy(kod_);
    column->addWidget(kodCaption);
    column->addWidget(kod_);
    // Checked with the label's uniqueness before the other fields.
    bindings_.custom([this](TNMediaItem& r) { showWhole(kod_, toQString(r.Kod)); }, [](TNMediaItem&) { return true; });

    auto* wishRow = new QHBoxLayout;
    auto* wish = new QCheckBox(panel);
    wish->setObjectName("check15NaSeznamuPrani");
    wish->setToolTip(
        QString::fromUtf8("Zaškrtněte, pokud tento záznam zatím nevlastníte, ale máte jej na seznamu přání"));
    QLabel* wishCaption = caption("Na seznamu přání:", panel);
    wishCaption->setBuddy(wish);
    wishCaption->setToolTip(wish->toolTip());
    wishRow->addWidget(wishCaption);
    wishRow->addWidget(wish);
    wishRow->addStretch(1);
    column->addLayout(wishRow);
    bindings_.check(wish, commonField(&TNMediaItem::NaSeznamuPrani));
    column->addSpacing(6);

    // The lambda below captures the list this name refers to, not the local name, so it stays
    // valid after the method returns.
    TNMediaList& list = parts_.list;
    ValueListColumn categories = makeValueListColumn(
        parts_, panel, " Kategorie:", "chlist15Kategorie",
        [&list]() -> const ValueList& { return list.kategorie.list; }, commonField(&TNMediaItem::Kategorie),
        "Upravit kategorie", "Kategorie");
    column->addWidget(categories.box, 1);
    return panel;
}

QWidget* RecordEditorPage::makeTopPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("panel15Nahore");
    FieldGrid grid(panel, bindings_, context().objects.platform);
    grid.layout()->setContentsMargins(0, 4, 0, 0);
    nazev_ = grid.text("Název: ", "edit15Nazev", 255, commonField(&TNMediaItem::Nazev));
    autor_ = grid.text("Interpret: ", "edit15Autor", 255, commonField(&TNMediaItem::Interpret));
    // Kept because the caption differs by kind; showKind replaces the text given here.
    autorCaption_ = grid.captionOf(autor_);
    autorCaption_->setObjectName("label15Autor");
    puvodniNazev_ = grid.text("Originální název: ", "edit15PuvodniNazev", 255, commonField(&TNMediaItem::PuvodniNazev));

    auto* links = new QHBoxLayout;
    searchLink_ = makeLinkLabel(panel);
    searchLink_->setCursor(Qt::PointingHandCursor);
    searchLink_->setObjectName("label15VyhledatAutora");
    connect(searchLink_, &HoverLabel::clicked, this, &RecordEditorPage::searchAuthor);
    links->addWidget(searchLink_);
    links->addStretch(1);
    auto* fill = new QPushButton(QString::fromUtf8("Automaticky vyplnit"), panel);
    fill->setObjectName("btn15AutomatickyVyplnit");
    // Without a filling service the button stays visible but disabled.
    fill->setEnabled(autoFill_ != nullptr);
    connect(fill, &QPushButton::clicked, this, &RecordEditorPage::fillFromServer);
    links->addWidget(fill);
    // The row count is the first free row, which puts the links below the last field, in the
    // column of the fields.
    grid.layout()->addLayout(links, grid.layout()->rowCount(), 1);
    return panel;
}

// Adding the page to the tab widget gives it a parent even if the record's kind will not show it.
// The list entry lets showKind add it again later, with the caption it had.
void RecordEditorPage::addTab(QWidget* page, const char* name, const char* caption, unsigned kinds) {
    page->setObjectName(name);
    tabs_->addTab(page, QString::fromUtf8(caption));
    allTabs_.push_back({page, QString::fromUtf8(caption), kinds});
}

void RecordEditorPage::makeTabs() {
    ProgramObjects& objects = context().objects;
    // These two are made ahead of the rest because ReleaseDate joins the year field of one with
    // the date picker of the other.
    general_ = new GeneralTab(parts_, loadPlaceholderCover(objects.common.programFolder()));
    other_ = new OtherTab(parts_, objects.document.loans);
    (new ReleaseDate(general_->year(), other_->releaseDate()))->bind(bindings_);

    addTab(general_, "tab15ZakladniUdaje", "Základní údaje", kAll);
    // Two tabs are captioned "Popis", but their kinds do not overlap, so one record shows only one
    // of them.
    addTab(makeDescriptionTab(parts_), "tab15Popis", "Popis", kVideo | kKniha);
    addTab(makeAudioTab(parts_), "tab15AudioPopis", "Popis", kAudio);
    const auto revealControl = [this](QWidget* control) { reveal(control); };
    const MediaTabs audio = makeAudioMediaTabs(parts_, revealControl);
    const MediaTabs video = makeVideoMediaTabs(parts_, revealControl);
    addTab(audio.media, "tab15AudioMedia", "Média", kAudio);
    addTab(audio.tracks, "tab15AudioStopy", "Stopy", kAudio);
    addTab(makeFilmTab(parts_), "tab15VideoFilm", "Film", kVideo);
    addTab(makeSoundTab(parts_), "tab15VideoZvuk", "Zvuk", kVideo);
    addTab(makeCastTab(parts_), "tab15VideoPostavy", "Postavy", kVideo);
    addTab(video.media, "tab15VideoMedia", "Média", kVideo);
    addTab(video.tracks, "tab15VideoStopy", "Stopy", kVideo);
    addTab(makeBookTab(parts_), "tab15Kniha", "Kniha", kKniha);
    addTab(makeChaptersTab(parts_), "tab15KnihaKapitoly", "Kapitoly", kKniha);
    TNMediaList& list = objects.document.list;
    // Must exist before the covers tab, which takes a reference to it. The destructor ends the
    // session, whether the record was saved or not.
    coverFiles_ = std::make_unique<CoverFileSession>(
        list, CoverImages(coversFolder(list.fileName, objects.common.dataFolder(), objects.locations.portable()),
                          objects.clock, objects.platform));
    // The callback redraws the cover on the general tab, which shows the same record's picture.
    coversTab_ =
        new CoversTab(parts_, *coverFiles_, objects.setup, loadPlaceholderCover(objects.common.programFolder()),
                      [this] { general_->showCover(parts_.record()); });
    addTab(coversTab_, "tab15Obaly", "Obaly", kAll);
    addTab(makeKeywordsTab(parts_), "tab15KlicovaSlova", "Klíčová slova", kAll);
    addTab(other_, "tab15Ostatni", "Ostatní", kAll);
    connect(general_->cover(), &HoverLabel::clicked, this, [this] { tabs_->setCurrentWidget(coversTab_); });
    // Runs after all tabs are added, because only fields already inside the page are found. A
    // number refused on leaving is brought back into view, even if the user has switched to
    // another tab.
    for (NumericEdit* number : findChildren<NumericEdit*>())
        connect(number, &NumericEdit::refusedOnLeaving, this, [this, number] { reveal(number); });
}

// Opens the working record and finds its kind. On false the page must not be used, as no usable
// kind has been set.
bool RecordEditorPage::prepare() {
    PageContext& c = context();
    working_record::Opened opened = working_record::Opened::Failed;
    {
        // The hold lasts to the end of this block and covers only the opening, not the work on the
        // controls after it.
        const auto hold = c.objects.document.holdRecords();
        opened = working_record::open(c.objects.document.list, c.kind, c.index, c.objects.clock);
    }
    if (opened == working_record::Opened::Failed) return false;
    isNew_ = opened == working_record::Opened::NewRecord;
    kind_ = c.objects.document.list.workingRecord.Typ;
    // A kind without texts is turned away here; showKind, titles and the search methods
    // dereference the texts without checking again.
    if (!recordKindTexts(kind_)) return false;
    showKind();
    return true;
}

void RecordEditorPage::showKind() {
    const RecordKindTexts& texts = *recordKindTexts(kind_);
    kindLabel_->setText(QString::fromUtf8(texts.kindLabel));
    autorCaption_->setText(QString::fromUtf8(texts.authorLabel));
    searchLink_->setText(QString::fromUtf8(texts.searchLink));
    searchLink_->setToolTip(QString::fromUtf8(texts.searchHint));
    other_->seenLabel()->setText(QString::fromUtf8(texts.seenLabel));
    other_->seen()->setText(QString::fromUtf8(texts.seenCaption));
    // Kind 1 gives bit 2, kAudio, which leaves seven tabs: general, audio description, media,
    // tracks, covers, keywords and other.
    const unsigned bit = 1u << kind_;
    tabs_->clear();  // the pages stay the editor's
    // The tabs appear in the order in which makeTabs added them, whatever the kind.
    for (const EditorTab& tab : allTabs_)
        if (tab.kinds & bit) tabs_->addTab(tab.page, tab.caption);
}

PageTitles RecordEditorPage::titles(const PageLook&) const {
    const RecordKindTexts& texts = *recordKindTexts(kind_);
    if (isNew_) return {cz(texts.newCaption), cz("Vyplňte údaje pro vytvoření nového záznamu"), cz(texts.newCaption)};
    // An existing record is titled by the name in the working record, not by what is being typed
    // in the name field.
    return {context().objects.document.list.workingRecord.Nazev, cz("Upravte údaje záznamu, které chcete změnit"),
            cz(texts.editCaption)};
}

// Shows the working record in the controls and overwrites what they hold. fillFromServer calls it
// again for that reason, after storing the typed texts.
void RecordEditorPage::activate() {
    tabs_->setCurrentWidget(general_);
    bindings_.show(parts_.record());
    nazev_->setFocus();
}

// Climbs from the control through its parents until one of them is a page in the tab widget, and
// switches to it. A control in the side or top panel has no such parent; the climb ends at this
// page and the control only gets the focus.
void RecordEditorPage::reveal(QWidget* control) {
    for (QWidget* w = control; w && w != this; w = w->parentWidget()) {
        const int at = tabs_->indexOf(w);
        if (at >= 0) {
            tabs_->setCurrentIndex(at);
            break;
        }
    }
    // Comes after the switch, when the control's tab is already the current one.
    control->setFocus();
}

// Checks the two values that have rules of their own: the name must not be empty, and the label
// must be storable and unique. The first failure is reported at its field and stops the save.
bool RecordEditorPage::checkNameAndLabel() {
    if (nazev_->text().isEmpty()) return bindings_.refuse(nazev_, cz("Není vyplněn název záznamu!"));
    const std::optional<TNString> label = fromQString(kod_->text());
    if (!label) return bindings_.refuse(kod_, unstorableTextText(fieldName("Označení:")));
    const TNMediaList& list = parts_.list;
    const int32_t index = context().index;
    // The record's own position is left out of the search, so an unchanged label does not clash
    // with itself. With 10 records, index 4 leaves out record 4; an index outside the list, as for
    // a new record, becomes -1 and leaves out none.
    if (!list.labelIsFree(*label, index >= 0 && index < list.count() ? index : -1))
        return bindings_.refuse(kod_, cz("Označení záznamu se již v databázi nachází!\nPoložka Označení musí být "
                                         "unikátní nebo prázdná."));
    // Written only once the label has passed both checks.
    parts_.record().Kod = *label;
    return true;
}

bool RecordEditorPage::save() {
    // A number left out of range is reported before anything is saved; saving with the
    // keyboard does not leave the field being typed in, so that one is checked here.
    for (NumericEdit* number : findChildren<NumericEdit*>()) {
        if (!number->showPendingRefusal()) continue;
        reveal(number);
        return false;
    }
    // The focus is asked of the dialog, since the field being typed in is known there. The cast
    // gives null for any other control, and the check is skipped.
    if (auto* number = qobject_cast<NumericEdit*>(context().dialog.focusWidget()); number && !number->checkRange()) {
        reveal(number);
        return false;
    }
    // The order decides which message comes first: a missing name or a duplicate label is reported
    // before problems in the other fields.
    if (!checkNameAndLabel() || !bindings_.store(parts_.record())) return false;

    ProgramObjects& objects = context().objects;
    int32_t stored = -1;
    {
        // Released at the end of the block, before an error message can open.
        const auto hold = objects.document.holdRecords();
        stored = working_record::store(objects.document.list, context().index, objects.clock);
    }
    // A negative position means the catalogue did not take the record. The page stays open with
    // everything typed, so the user can try again.
    if (stored < 0) {
        objects.platform.showError(
            cz("Záznam se nepodařilo uložit do databáze!\nProgram pravděpodobně nemá dostatek paměti.\nUkončete "
               "některé aplikace a opakujte akci. Případně restartujte počítač."));
        return false;
    }
    // Set only after the record is in the catalogue, so a refused or failed save does not raise
    // it.
    objects.global.recordSaved = true;
    return true;
}

// Empty text is a valid result. Nothing is returned only for text that cannot be stored, and the
// user has been told by then, so callers just stop.
std::optional<TNString> RecordEditorPage::typedText(QLineEdit* edit, const char* caption) {
    std::optional<TNString> text = fromQString(edit->text());
    if (!text) bindings_.refuse(edit, unstorableTextText(fieldName(caption)));
    return text;
}

// The texts as typed go to the server; what the user takes from its answer joins what is on
// the page, which is stored into the working record first so that nothing typed is lost.
void RecordEditorPage::fillFromServer() {
    // All three texts are converted before the lookup, so text that cannot be stored stops the
    // method before anything is sent.
    if (!autoFill_) return;
    const std::optional<TNString> title = typedText(nazev_, "Název:");
    if (!title) return;
    const std::optional<TNString> original = typedText(puvodniNazev_, "Originální název:");
    if (!original) return;
    const std::optional<TNString> performer = typedText(autor_, recordKindTexts(kind_)->authorLabel);
    if (!performer) return;
    // When the lookup gives nothing to use, neither the page nor the working record is touched.
    if (!autoFill_->lookUp(context(), kind_, *title, *original, *performer)) return;
    if (!bindings_.store(parts_.record())) return;
    // Has to follow the store above; the other way round, the store would write the old contents
    // of the controls over the answer.
    autoFill_->apply(parts_.record());
    activate();
}

// Searches the web for the person in the author field. The caption and the message for an empty
// field depend on the kind, since the field is named differently for each.
void RecordEditorPage::searchAuthor() {
    const std::optional<TNString> author = typedText(autor_, recordKindTexts(kind_)->authorLabel);
    if (!author) return;
    // An empty field is refused here, because typedText lets it through and the search would have
    // no words.
    if (author->empty()) {
        bindings_.refuse(autor_, cz(recordKindTexts(kind_)->authorMissing));
        return;
    }
    context().objects.platform.openUrl(webSearchAddress(*author));
}
