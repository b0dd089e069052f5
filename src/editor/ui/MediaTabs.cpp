/*
 * Builds the two linked tab pages, media and tracks, for an audio or a video record. One
 * MediaEditor template serves both kinds: the part type decides which media list is edited, a
 * MediaNames table supplies the control names, and an addTrackFields overload fills in the track
 * fields. The state they share is medium_, a position in the working record's media list;
 * selectMedium sets both selectors, the medium's fields and the track list from it. After the list
 * itself has changed, refillSelectors has to run before selectMedium, so that the selectors hold
 * an item for the chosen position.
 */
#include "editor/ui/MediaTabs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <memory>
#include <string>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "core/platform/qt/QtText.h"
#include "dialogs/ui/OwnerDrawnRows.h"
#include "editor/ui/EntryListEditor.h"
#include "editor/ui/SubListParts.h"
#include "widgets/RecordField.h"

namespace {

constexpr int kTrackRowHeight = 22;

// The names of one kind's controls.
struct MediaNames {
    const char* kind;  // "Audio" or "Video", in the buttons' names
    // The selector on the media page; selector2 names its twin on the tracks page.
    const char* selector;
    const char* selector2;
    const char* type;
    const char* label;
    const char* name;
    const char* contents;
    const char* tracks;
};

// MediaEditor keeps a reference to this table, not a copy, so the table must outlive the editor;
// at namespace scope it does.
constexpr MediaNames kAudioNames{"Audio",
                                 "combo15AudioMedium",
                                 "combo15AudioMedium2",
                                 "combo15AudioMediaTyp",
                                 "edit15AudioMediaOznaceni",
                                 "edit15AudioMediaNazev",
                                 "memo15AudioMediaObsah",
                                 "list15AudioStopy"};
constexpr MediaNames kVideoNames{"Video",
                                 "combo15VideoMedium",
                                 "combo15VideoMedium2",
                                 "combo15VideoMediumTyp",
                                 "edit15VideoMediumOznaceni",
                                 "edit15VideoMediumNazev",
                                 "memo15VideoMediumObsah",
                                 "list15VideoStopy"};

// "i) label [type]", the name when there is no label.
QString selectorText(int position, const TNMediaMediumHead& medium) {
    // Positions count from 0 and the shown numbers from 1: position 0 labelled "CD 1" gives "1) CD
    // 1", and position 1 with no label but the name "Live" gives "2) Live". With neither text only
    // the number is left, so an item is not blank.
    QString text = QString::number(position + 1) + QLatin1Char(')');
    if (!medium.Oznaceni.empty())
        text += QLatin1Char(' ') + toQString(medium.Oznaceni);
    else if (!medium.Nazev.empty())
        text += QLatin1Char(' ') + toQString(medium.Nazev);
    // A type the list does not know (a damaged file) shows no bracket.
    const TNString type = media_enums::enumText(media_enums::kMediumType, medium.Typ);
    // Type 0 gets no bracket even when the list has a text for it.
    if (medium.Typ != 0 && !type.empty()) text += QStringLiteral(" [") + toQString(type) + QLatin1Char(']');
    return text;
}

// MediaEditor calls addTrackFields with its own track type, and overload resolution picks the set
// of fields. A further kind of media would need an overload of its own.
void addTrackFields(EntryFields<TNMediaAudioStopa>& f) {
    f.choice("Typ stopy:", "combo15AudioStopyTyp", media_enums::kTrackType, &TNMediaAudioStopa::Typ);
    f.number("Číslo stopy:", "edit15AudioStopyCislo", NumericField::CisloStopy, &TNMediaAudioStopa::Cislo);
    f.text("Název:", "edit15AudioStopyNazev", kText, &TNMediaAudioStopa::Nazev);
    f.text("Interpret:", "edit15AudioStopyInterpret", kText, &TNMediaAudioStopa::Interpret);
    f.text("Hudba:", "edit15AudioStopyHudba", kText, &TNMediaAudioStopa::Hudba);
    f.text("Text:", "edit15AudioStopyText", kText, &TNMediaAudioStopa::Text);
    NumericEdit* minutes = f.number("Délka:", "edit15AudioStopyDelkaMinuty", NumericField::DelkaStopyMinuty,
                                    &TNMediaAudioStopa::DelkaMinuty);
    // The length is two separate numbers in the record, so the seconds get their own field on the
    // same row as the minutes.
    NumericEdit* seconds = f.numberBeside(minutes, ":", "edit15AudioStopyDelkaSekundy", NumericField::DelkaStopySekundy,
                                          &TNMediaAudioStopa::DelkaSekundy);
    // The visible captions are "Délka:" and a bare colon, which do not tell a screen reader user
    // which part is which.
    minutes->setAccessibleName(QString::fromUtf8("Délka, minuty"));
    seconds->setAccessibleName(QString::fromUtf8("Délka, sekundy"));
    f.text("Komprese:", "edit15AudioStopyKomprese", kText, &TNMediaAudioStopa::Komprese);
    f.number("Datový tok:", "edit15AudioStopyDatovyTok", NumericField::DatovyTok, &TNMediaAudioStopa::DatovyTok,
             "kbps");
    f.number("Velikost souboru:", "edit15AudioStopyVelikostSouboru", NumericField::VelikostSouboru,
             &TNMediaAudioStopa::VelikostSouboru, "MB");
    f.memo("Popis:", "memo15AudioStopyPopis", kLongText, &TNMediaAudioStopa::Popis);
}

// Unlike an audio track, the length here is a single number of minutes.
void addTrackFields(EntryFields<TNMediaVideoStopa>& f) {
    f.choice("Typ:", "combo15VideoStopyTyp", media_enums::kTrackType, &TNMediaVideoStopa::Typ);
    f.number("Délka:", "edit15VideoStopyDelka", NumericField::DelkaVideoStopy, &TNMediaVideoStopa::Delka, "minut");
    f.text("Název:", "edit15VideoStopyNazev", kText, &TNMediaVideoStopa::Nazev);
    f.text("Komprese:", "edit15VideoStopyKomprese", kText, &TNMediaVideoStopa::Komprese);
    f.number("Datový tok:", "edit15VideoStopyDatovyTok", NumericField::DatovyTok, &TNMediaVideoStopa::DatovyTok,
             "kbps");
    f.text("Komprese zvuku:", "edit15VideoStopyKompreseZvuku", kText, &TNMediaVideoStopa::KompreseZvuku);
    // Shares its caption with the earlier data rate; this one follows the sound compression and is
    // stored in DatovyTokZvuku.
    f.number("Datový tok:", "edit15VideoStopyDatovyTokZvuku", NumericField::DatovyTok,
             &TNMediaVideoStopa::DatovyTokZvuku, "kbps");
    f.number("Velikost souboru:", "edit15VideoStopyVelikostSouboru", NumericField::VelikostSouboru,
             &TNMediaVideoStopa::VelikostSouboru, "MBytů");
    f.choice("Formát obrazu:", "combo15VideoStopyFormatObrazu", media_enums::kAspectRatio,
             &TNMediaVideoStopa::FormatObrazu);
    f.text("Rozlišení:", "edit15VideoStopyRozliseni", kText, &TNMediaVideoStopa::Rozliseni, "px");
    f.memo("Popis:", "memo15VideoStopyPopis", kLongText, &TNMediaVideoStopa::Popis);
}

// The media and tracks of one kind (TNMediaAudio or TNMediaVideo). The selected medium and
// track are positions in the working record's lists; the lists live in the record. It holds
// whatever calls back into it, so nothing does once it is gone.
template <class Part>
class MediaEditor : public QObject {
    using Medium = std::remove_reference_t<decltype(std::declval<Part&>().Media[0])>;
    using Tracks = decltype(Medium::Stopy);
    using Track = std::remove_reference_t<decltype(std::declval<Tracks&>()[0])>;

public:
    // The media page has to be made before the tracks page: selectors_ is filled in that order,
    // and noMedium takes the first one to lead the user to the media page. The binding is
    // registered last, when tracks_ exists, because showRecord ends in selectMedium, which uses
    // it.
    MediaEditor(EditorParts& parts, const MediaNames& names, std::function<void(QWidget*)> reveal)
        : parts_(parts),
          names_(names),
          reveal_(std::move(reveal)),
          mediaPage_(new QWidget),
          tracksPage_(new QWidget),
          mediumBox_(new QWidget(mediaPage_)),
          trackBox_(new QWidget(tracksPage_)),
          mediumFields_(
              mediumBox_, parts.platform, [this] { return medium(); }, [this] { refillSelectors(); }) {
        // The media page owns the editor, so the object made with new in the factory functions
        // goes when that page is deleted. Both pages start without a parent and get one from
        // whoever adds them to a window.
        setParent(mediaPage_);
        makeMediaPage();
        makeTracksPage();
        // The second callback only answers true: the editor works on the record's own lists, so a
        // store has nothing left to gather here.
        parts.bindings.custom([this](TNMediaItem&) { showRecord(); }, [](TNMediaItem&) { return true; });
    }

    MediaTabs tabs() const { return {mediaPage_, tracksPage_}; }

private:
    // Can be null, which mediaCount turns into 0 and addMedium into doing nothing.
    Part* part() { return kindPart<Part>(parts_.record()); }
    int mediaCount() {
        Part* p = part();
        return p ? p->Media.count() : 0;
    }
    // The range check also covers a null part, since the count is then 0 and part() is not
    // dereferenced. The pointer is looked up anew on each call; do not keep it across an add,
    // remove or swap, after which the position may hold another medium.
    Medium* medium() { return medium_ >= 0 && medium_ < mediaCount() ? &part()->Media[medium_] : nullptr; }

    // Used once for each page. Registering the selector in selectors_ is what keeps it in step
    // with the other one.
    QComboBox* makeSelector(QWidget* page, const char* name) {
        auto* selector = new QComboBox(page);
        selector->setObjectName(name);
        // Together with the minimum length of 12 characters this takes the width from a fixed
        // number of characters and not from the longest item, so a long medium name does not widen
        // the page.
        selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        selector->setMinimumContentsLength(12);
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // selectMedium can set both selectors without being called again.
        connect(selector, &QComboBox::activated, this, [this](int position) { selectMedium(position); });
        selectors_.push_back(selector);
        return selector;
    }

    QPushButton* button(QWidget* page, const char* action, const char* text, const char* hint = nullptr) {
        // The kind goes into the middle of the object name: "Audio" and "PridatMedium" give
        // "btn15AudioPridatMedium". The temporary string lives until makeButton returns.
        return makeButton(page, ("btn15" + std::string(names_.kind) + action).c_str(), text, hint);
    }

    void makeMediaPage() {
        auto* column = new QVBoxLayout(mediaPage_);
        column->setContentsMargins(10, 10, 10, 10);
        column->setSpacing(8);
        auto* choose = new QHBoxLayout;
        auto* caption = new QLabel(QString::fromUtf8("Médium:"), mediaPage_);
        QComboBox* selector = makeSelector(mediaPage_, names_.selector);
        caption->setBuddy(selector);
        choose->addWidget(caption);
        choose->addWidget(selector, 1);
        column->addLayout(choose);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* fieldsColumn = new QVBoxLayout;
        fieldsColumn->addWidget(makeHeading(mediaPage_, " Upravit médium:"));
        mediumFields_.choice("Typ:", names_.type, media_enums::kMediumType, &TNMediaMediumHead::Typ);
        QLineEdit* label = mediumFields_.text("Označení:", names_.label, kText, &TNMediaMediumHead::Oznaceni);
        // Compared as std::string because == on two const char pointers would compare addresses,
        // not characters.
        if (std::string(names_.kind) == "Audio") label->setToolTip(QString::fromUtf8("Např. CD 1, DISK 2 apod."));
        mediumFields_.text("Název:", names_.name, kText, &TNMediaMediumHead::Nazev);
        // One byte keeps the length of the contents, line breaks stored as two characters.
        mediumFields_.memo("Obsah:", names_.contents, kText, &TNMediaMediumHead::Obsah, true);
        // The box already exists and receives its fields through mediumFields_; here it only takes
        // its place under the heading.
        fieldsColumn->addWidget(mediumBox_, 1);
        row->addLayout(fieldsColumn, 1);

        auto* buttons = new QVBoxLayout;
        addMedium_ = button(mediaPage_, "PridatMedium", "Přidat médium");
        deleteMedium_ = button(mediaPage_, "SmazatMedium", "Smazat médium", "Vymazat vybrané médium");
        mediumUp_ = button(mediaPage_, "MediumVys", "Posunout výš");
        mediumDown_ = button(mediaPage_, "MediumNiz", "Posunout níž");
        // The buttons start level with the fields, below the heading.
        buttons->addSpacing(mediaPage_->fontMetrics().height() + fieldsColumn->spacing());
        for (QPushButton* b : {addMedium_, deleteMedium_, mediumUp_, mediumDown_}) buttons->addWidget(b);
        buttons->addStretch(1);
        row->addLayout(buttons);
        column->addLayout(row, 1);

        connect(addMedium_, &QPushButton::clicked, this, [this] { addMedium(); });
        connect(deleteMedium_, &QPushButton::clicked, this, [this] { deleteMedium(); });
        connect(mediumUp_, &QPushButton::clicked, this, [this] { moveMedium(-1); });
        connect(mediumDown_, &QPushButton::clicked, this, [this] { moveMedium(1); });
    }

    // Lays out the track list on the left and the track's fields and buttons on the right, then
    // hands all of them to an EntryListEditor, which works on the tracks of the current medium.
    void makeTracksPage() {
        auto* row = new QHBoxLayout(tracksPage_);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(12);

        auto* left = new QVBoxLayout;
        auto* caption = new QLabel(QString::fromUtf8("Médium:"), tracksPage_);
        QComboBox* selector = makeSelector(tracksPage_, names_.selector2);
        caption->setBuddy(selector);
        left->addWidget(caption);
        left->addWidget(selector);
        left->addSpacing(4);
        QListWidget* trackList = makeEntryList(tracksPage_, names_.tracks);
        trackList->setItemDelegate(new owner_drawn::TextRowDelegate(*trackList, kTrackRowHeight, 5, 4, true));
        auto* listCaption = makeHeading(tracksPage_, " Stopy na tomto médiu:");
        listCaption->setBuddy(trackList);
        left->addWidget(listCaption);
        left->addWidget(trackList, 1);
        auto* leftBox = new QWidget(tracksPage_);
        leftBox->setLayout(left);
        left->setContentsMargins(0, 0, 0, 0);
        // A fixed width leaves the rest of the page to the track's fields, whatever the length of
        // the track names.
        leftBox->setFixedWidth(230);
        row->addWidget(leftBox);

        auto* right = new QVBoxLayout;
        right->addWidget(makeHeading(tracksPage_, " Upravit stopu:"));
        right->addWidget(trackBox_, 1);
        const typename EntryListEditor<Tracks>::Buttons buttons{
            button(tracksPage_, "PridatStopu", "Přidat stopu"), button(tracksPage_, "SmazatStopu", "Smazat stopu"),
            button(tracksPage_, "StopaVys", "O řádek výš"), button(tracksPage_, "StopaNiz", "O řádek níž")};
        auto* buttonRow = new QHBoxLayout;
        for (QPushButton* b : {buttons.add, buttons.remove, buttons.up, buttons.down}) buttonRow->addWidget(b);
        buttonRow->addStretch(1);
        right->addLayout(buttonRow);
        row->addLayout(right, 1);

        // The first callback finds the track list of the current medium each time it is asked and
        // gives null when there is none. That is why selectMedium only has to call refill to move
        // the editor to another medium. The last callback is noMedium, which sends the user to
        // choose a medium first.
        tracks_ = std::make_unique<EntryListEditor<Tracks>>(
            parts_,
            typename EntryListEditor<Tracks>::Setup{
                [this](TNMediaItem&) {
                    Medium* m = medium();
                    return m ? &m->Stopy : nullptr;
                },
                [](QListWidgetItem& item, const Track& track) { item.setText(toQString(track.Nazev)); }, "další stopu",
                "stop v jednom záznamu", &Track::Nazev, "Zadejte název", [this] { noMedium(); }},
            trackList, trackBox_, buttons);
        // The fields belong to the track editor, so they can be added only after it has been made.
        addTrackFields(tracks_->fields());
    }

    // Each opening starts at the first medium and its first track.
    void showRecord() {
        // The old position is dropped on purpose, because it belonged to the record shown before.
        medium_ = keptRow(-1, mediaCount());
        refillSelectors();
        selectMedium(medium_);
    }

    // The selectors' texts follow the media; the selected position is kept.
    void refillSelectors() {
        // Also handed to mediumFields_ as its callback, since a medium's label, name and type are
        // part of the selector texts. Items are updated in place rather than cleared and added
        // again, so the selector is not emptied on the way.
        const int count = mediaCount();
        medium_ = keptRow(medium_, count);
        for (QComboBox* selector : selectors_) {
            // Removing and adding items can move the current index for a moment; the blocker keeps
            // those passing positions from being signalled.
            const QSignalBlocker quiet(selector);
            while (selector->count() > count) selector->removeItem(selector->count() - 1);
            for (int i = 0; i < count; ++i) {
                const QString text = selectorText(i, part()->Media[i]);
                if (i < selector->count()) {
                    // Items whose text is unchanged are left alone.
                    if (selector->itemText(i) != text) selector->setItemText(i, text);
                } else {
                    selector->addItem(text);
                }
            }
            // Set last, when there is an item for every medium.
            selector->setCurrentIndex(medium_);
        }
    }

    // The single place where a chosen medium reaches the controls. The position may be outside the
    // list, as in a record with no media; medium() is then null, the fields are shown without a
    // medium and delete and move are disabled.
    void selectMedium(int position) {
        medium_ = position;
        for (QComboBox* selector : selectors_) {
            const QSignalBlocker quiet(selector);
            selector->setCurrentIndex(position);
        }
        const Medium* m = medium();
        mediumFields_.show(m);
        deleteMedium_->setEnabled(m != nullptr);
        // With three media, position 0 can only move down, 1 both ways and 2 only up.
        mediumUp_->setEnabled(m && medium_ > 0);
        mediumDown_->setEnabled(m && medium_ < mediaCount() - 1);
        // The track editor asks for its list again and so picks up the tracks of the new medium.
        tracks_->refill();
    }

    // Adds a medium with placeholder texts for the user to overwrite and selects it. A full list
    // is refused with a message before anything is changed.
    void addMedium() {
        Part* p = part();
        if (!p || refuseWhenFull(parts_.platform, p->Media.count(), static_cast<int>(p->Media.kCapacity),
                                 "další médium", "médií v jednom záznamu"))
            return;
        const int32_t added = p->Media.add(cz("Zadejte název"));
        // A negative position means nothing was added; going on would index the list with it.
        if (added < 0) return;
        p->Media[added].Oznaceni = cz("Médium č. ???");
        medium_ = added;
        // Gives the selectors the new item first: setCurrentIndex with a position that has no item
        // would leave them with nothing selected.
        refillSelectors();
        selectMedium(added);
    }

    // The medium's tracks are part of the medium itself, so they go with it; the question to the
    // user says so.
    void deleteMedium() {
        if (!medium()) return;
        if (parts_.platform.messageBox(cz("Opravdu si přejete odstranit informaci o vybraném médiu včetně stop?"),
                                       cz("Odstranit médium"), Platform::Buttons::YesNo,
                                       Platform::Icon::Question) != Platform::kYes)
            return;
        part()->Media.remove(medium_);
        // medium_ still holds the old position, which lies past the end when the last medium was
        // removed: 2 in a list now holding 2. refillSelectors passes it through keptRow with the
        // new count before selectMedium uses it.
        refillSelectors();
        selectMedium(medium_);
    }

    // The step is -1 for up and 1 for down. Moving position 0 up gives -1 and is ignored, as is a
    // step past the last medium, so the swap gets two valid positions.
    void moveMedium(int by) {
        const int to = medium_ + by;
        if (!medium() || to < 0 || to >= mediaCount()) return;
        part()->Media.swap(medium_, to);
        // The selection follows the moved medium, so repeated clicks carry the same one along.
        medium_ = to;
        refillSelectors();
        selectMedium(to);
    }

    void noMedium() {
        parts_.platform.messageBox(cz("Nejprve zvolte nebo přidejte médium, na které se mají stopy přidat!"),
                                   cz("Zvolte médium"), Platform::Buttons::Ok, Platform::Icon::Error);
        // The first selector is the one on the media page, where a medium can be added.
        reveal_(selectors_.front());
    }

    EditorParts& parts_;
    const MediaNames& names_;
    std::function<void(QWidget*)> reveal_;
    QWidget* mediaPage_;
    QWidget* tracksPage_;
    // Declared before mediumFields_, whose constructor takes this box; members are initialised in
    // the order of their declaration.
    QWidget* mediumBox_;
    QWidget* trackBox_;
    EntryFields<TNMediaMediumHead> mediumFields_;
    // Null until makeTracksPage has run, because the list and the buttons it needs are made there.
    std::unique_ptr<EntryListEditor<Tracks>> tracks_;
    std::vector<QComboBox*> selectors_;
    QPushButton* addMedium_ = nullptr;
    QPushButton* deleteMedium_ = nullptr;
    QPushButton* mediumUp_ = nullptr;
    QPushButton* mediumDown_ = nullptr;
    // Position in the record's media list; -1 until a record is shown.
    int medium_ = -1;
};

}  // namespace

// The editor is not lost when the pointer is dropped: its media page owns it, and the caller owns
// the pages.
MediaTabs makeAudioMediaTabs(EditorParts& parts, std::function<void(QWidget*)> reveal) {
    return (new MediaEditor<TNMediaAudio>(parts, kAudioNames, std::move(reveal)))->tabs();
}

MediaTabs makeVideoMediaTabs(EditorParts& parts, std::function<void(QWidget*)> reveal) {
    return (new MediaEditor<TNMediaVideo>(parts, kVideoNames, std::move(reveal)))->tabs();
}
