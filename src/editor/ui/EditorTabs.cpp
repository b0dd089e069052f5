// The record editor's tabs that are plain lists of fields.
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "catalogue/TNMediaItem.h"
#include "editor/ChoiceLists.h"
#include "editor/NumericFields.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/FieldGrid.h"

namespace {

// Builds the tabs that consist of plain fields or check lists, with no handlers of their own
// beyond the edit buttons. Film and book pages use TwoColumns, which sets up two grids on one
// page; the sound and keyword pages are put together from makeValueListColumn(). The fields are
// tied to record members through parts.bindings, so the builders only name the member and never
// read or write a value. Each builder returns a page without a parent, which the caller has to
// place.
constexpr int kText = 255;
constexpr int kLongText = 32000;

// Two columns of fields side by side.
struct TwoColumns {
    // The boxes are children of page and the grids are built on the boxes, so deleting page
    // removes the widgets of both columns.
    explicit TwoColumns(EditorParts& parts)
        : page(new QWidget),
          leftBox(new QWidget(page)),
          rightBox(new QWidget(page)),
          left(leftBox, parts.bindings, parts.platform),
          right(rightBox, parts.bindings, parts.platform) {
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // Stretch factors 3 and 2: of 1000 spare pixels the left column gets about 600 and the
        // right about 400, as far as the fields' minimum sizes allow.
        row->addWidget(leftBox, 3);
        row->addWidget(rightBox, 2);
    }
    // Call it once, after the last field: it finishes both grids and hands out the page. The page
    // is a plain pointer, so it survives this object, which is a local of the builder.
    QWidget* done() {
        left.finish();
        right.finish();
        return page;
    }

    // The order of these members matters. They are initialised as declared, and each box needs
    // page while each grid needs its box.
    QWidget* page;
    QWidget* leftBox;
    QWidget* rightBox;
    FieldGrid left;
    FieldGrid right;
};

}  // namespace

// Builds caption, check list and edit button from top to bottom in a box of their own, and returns
// the three so that the caller can place the box and still reach the list and the button.
ValueListColumn makeValueListColumn(EditorParts& parts, QWidget* parent, const char* caption, const char* name,
                                    ValueCheckList::ListOf valueList, RecordField<TNIdList> ids,
                                    const char* editCaption, const char* page) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* list = new ValueCheckList(std::move(valueList), box);
    list->setObjectName(name);
    // The list is bound to the working record as well as to the bindings; `ids` says which
    // identifier list of the record it ticks.
    list->bind(parts.bindings, parts.record(), std::move(ids));
    auto* label = new QLabel(QString::fromUtf8(caption), box);
    // The buddy ties the caption to the list, so that a mnemonic in the caption would move the
    // focus there.
    label->setBuddy(list);
    // The callback holds a copy of openPage, so a later change of parts.openPage does not reach
    // this button. `page` is kept as a bare pointer, not as text: it must stay valid as long as
    // the button, as the string literals passed here do.
    QPushButton* edit = list->makeEditButton(
        QString::fromUtf8(editCaption), [open = parts.openPage, page] { open(page); }, box);
    // The button's name is derived from the list's: "chlist15VideoZvuky" gives
    // "chlist15VideoZvukyUpravit". Renaming a list renames its button too.
    edit->setObjectName(QString::fromUtf8(name) + QStringLiteral("Upravit"));
    column->addWidget(label);
    // Only the list stretches, so spare height shows more values and the caption and button keep
    // their size.
    column->addWidget(list, 1);
    column->addWidget(edit, 0, Qt::AlignLeft);
    return {box, list, edit};
}

// A single memo without a caption fills this page. Its lambda returns null for music, so a music
// record's Popis is not edited from here.
QWidget* makeDescriptionTab(EditorParts& parts) {
    auto* page = new QWidget;
    FieldGrid grid(page, parts.bindings, parts.platform);
    // Music has its description on its own tab.
    grid.memo(nullptr, "memo15Popis", kLongText, [](TNMediaItem& r) { return r.audio() ? nullptr : &r.Popis; });
    return page;
}

// Publisher, OSA code and copy protection are members of the audio part and go through
// partField().
QWidget* makeAudioTab(EditorParts& parts) {
    auto* page = new QWidget;
    FieldGrid grid(page, parts.bindings, parts.platform);
    grid.text("Vydavatel:", "edit15AudioVydavatel", kText, partField(&TNMediaAudio::Vydavatel));
    grid.address("Www stránky:", "edit15AudioWwwStrankyVydavatele", ">",
                 partField(&TNMediaAudio::WwwStrankyVydavatele));
    grid.text("Kód OSA:", "edit15AudioOSA", kText, partField(&TNMediaAudio::OSA));
    grid.check("Ochrana proti kopírování", "check15AudioOchranaProtiKopirovani",
               partField(&TNMediaAudio::OchranaProtiKopirovani));
    // Popis belongs to the record itself, not to the audio part, hence a lambda that returns it
    // only when audio() is set. It mirrors the test in makeDescriptionTab(), so one record's text
    // is never offered by both pages.
    grid.memo("Popis:", "memo15AudioPopis", kLongText, [](TNMediaItem& r) { return r.audio() ? &r.Popis : nullptr; });
    return page;
}

// The left column takes the texts and addresses, the right one the length, the picture choices and
// the checks. All of them are members of TNMediaVideo.
QWidget* makeFilmTab(EditorParts& parts) {
    TwoColumns tab(parts);
    FieldGrid& l = tab.left;
    l.text("Distributor:", "edit15VideoDistributor", kText, partField(&TNMediaVideo::Distributor));
    l.address("Www distributora:", "edit15VideoWwwStrankyDistributora", ">",
              partField(&TNMediaVideo::WwwStrankyDistributora));
    l.text("Producent:", "edit15VideoProducent", kText, partField(&TNMediaVideo::Producent));
    l.text("Námět:", "edit15VideoNamet", kText, partField(&TNMediaVideo::Namet));
    l.text("Scénář:", "edit15VideoScenar", kText, partField(&TNMediaVideo::Scenar));
    l.text("Kamera:", "edit15VideoKamera", kText, partField(&TNMediaVideo::Kamera));
    l.text("Hudba:", "edit15VideoHudba", kText, partField(&TNMediaVideo::Hudba));
    l.text("Zvuk:", "edit15VideoZvuk", kText, partField(&TNMediaVideo::Zvuk));
    l.address("IMDB.com:", "edit15VideoWwwStrankyIMDB", ">", partField(&TNMediaVideo::WwwStrankyIMDB));
    l.text("Kód OSA:", "edit15VideoOSA", kText, partField(&TNMediaVideo::OSA));

    FieldGrid& r = tab.right;
    // The limit is INT32_MAX here, while the counts of the book page stop at kMaxStoredCount.
    r.count("Délka (minuty):", "edit15VideoDelka", 5, INT32_MAX, partField(&TNMediaVideo::Delka));
    r.choice("Norma obrazu:", "combo15VideoNormaObrazu", choice_lists::normaObrazu(),
             partField(&TNMediaVideo::NormaObrazu));
    r.choice("Formát obrazu:", "combo15VideoFormatObrazu", choice_lists::formatObrazu(),
             partField(&TNMediaVideo::FormatObrazu));
    r.choice("Kvalita obrazu:", "combo15VideoKvalitaObrazu", choice_lists::kvalitaObrazu(),
             partField(&TNMediaVideo::KvalitaObrazu));
    r.check("Video je barevné", "check15VideoBarevny", partField(&TNMediaVideo::Barevny));
    r.check("Obsahuje menu", "check15VideoObsahujeMenu", partField(&TNMediaVideo::ObsahujeMenu));
    r.check("Ochrana proti kopírování", "check15VideoOchranaProtiKopirovani",
            partField(&TNMediaVideo::OchranaProtiKopirovani));
    return tab.done();
}

// Puts three check lists side by side: sound tracks, subtitles and DVD regions. Each one offers
// the values of a list in the catalogue and ticks the identifiers kept in the record's video part.
QWidget* makeSoundTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    TNMediaList& list = parts.list;
    // The stretch factors of the three columns are 3, 2 and 5, so 1000 spare pixels are shared as
    // about 300, 200 and 500. The lambda captures `list` by reference and so reaches the
    // catalogue's object, not this function's local name; it stays valid as long as that object
    // lives.
    row->addWidget(makeValueListColumn(
                       parts, page, "Zvukové stopy:", "chlist15VideoZvuky",
                       [&list]() -> const ValueList& { return list.zvuky.list; }, partField(&TNMediaVideo::Zvuky),
                       "Upravit zvukové stopy", "SeznamZvuku")
                       .box,
                   3);
    // Only the box is used from the returned parts: the list and the button were given it as their
    // parent and come along with it.
    row->addWidget(makeValueListColumn(
                       parts, page, "Titulky:", "chlist15VideoTitulky",
                       [&list]() -> const ValueList& { return list.titulky.list; }, partField(&TNMediaVideo::Titulky),
                       "Upravit titulky", "SeznamTitulku")
                       .box,
                   2);
    row->addWidget(makeValueListColumn(
                       parts, page, "DVD regiony:", "chlist15VideoRegiony",
                       [&list]() -> const ValueList& { return list.regiony.list; }, partField(&TNMediaVideo::Regiony),
                       "Upravit regiony", "SeznamRegionu")
                       .box,
                   5);
    return page;
}

// The fields run from top to bottom in the order of the calls, so moving a line moves its field on
// the page.
QWidget* makeBookTab(EditorParts& parts) {
    TwoColumns tab(parts);
    FieldGrid& l = tab.left;
    l.choice("Typ knihy:", "combo15KnihaTypKnihy", choice_lists::typKnihy(), partField(&TNMediaKniha::TypKnihy));
    l.heading(" Autor knihy:");
    l.address("Www stránky:", "edit15KnihaWwwStrankyAutora", ">", partField(&TNMediaKniha::WwwStrankyAutora));
    l.text("Národnost:", "edit15KnihaNarodnostAutora", kText, partField(&TNMediaKniha::NarodnostAutora));
    l.date("Datum narození:", "date15KnihaDatumNarozeniAutora", partField(&TNMediaKniha::DatumNarozeniAutora));
    l.text("Místo narození:", "edit15KnihaMistoNarozeniAutora", kText, partField(&TNMediaKniha::MistoNarozeniAutora));
    l.text("Překladatel:", "edit15KnihaPrekladatel", kText, partField(&TNMediaKniha::JmenoPrekladatele));
    l.text("Ilistrátor:", "edit15KnihaIlustrator", kText, partField(&TNMediaKniha::JmenoIlustratora));
    l.text("Nakladatelství:", "edit15KnihaNakladatelstvi", kText, partField(&TNMediaKniha::Nakladatelstvi));
    // Has the same caption as the author's address above; its place under the publisher and its
    // object name tell the two apart.
    l.address("Www stránky:", "edit15KnihaWwwStrankyNakladatelstvi", ">",
              partField(&TNMediaKniha::WwwStrankyNakladatelstvi));
    l.text("ISBN:", "edit15KnihaISBN", kText, partField(&TNMediaKniha::ISBN));
    l.text("Formát knihy:", "edit15KnihaFormatKnihy", kText, partField(&TNMediaKniha::FormatKnihy));

    FieldGrid& r = tab.right;
    r.count("Číslo vydání:", "edit15KnihaCisloVydani", 6, kMaxStoredCount, partField(&TNMediaKniha::CisloVydani));
    r.date("Datum vydání originálu:", "date15KnihaDatumVydaniOriginalu",
           partField(&TNMediaKniha::DatumVydaniOriginalu));
    r.count("Počet stran:", "edit15KnihaPocetStran", 6, kMaxStoredCount, partField(&TNMediaKniha::PocetStran));
    r.choice("Desky:", "combo15KnihaDesky", choice_lists::desky(), partField(&TNMediaKniha::Desky));
    r.choice("Vazba:", "combo15KnihaVazba", choice_lists::vazba(), partField(&TNMediaKniha::Vazba));
    r.choice("Druh papíru:", "combo15KnihaPapir", choice_lists::papir(), partField(&TNMediaKniha::Papir));
    r.choice("Obrázky:", "combo15KnihaObrazky", choice_lists::obrazky(), partField(&TNMediaKniha::ObsahujeObrazky));
    r.choice("Stav knihy:", "combo15KnihaStavKnihy", choice_lists::stavKnihy(), partField(&TNMediaKniha::StavKnihy));
    r.check("Papírová obálka", "check15KnihaPapirovaObalka", partField(&TNMediaKniha::PapirovaObalka));
    r.check("Záložka", "check15KnihaZalozka", partField(&TNMediaKniha::Zalozka));
    r.check("Kniha je barevná", "check15KnihaBarevna", partField(&TNMediaKniha::KnihaJeBarevna));
    r.check("Vícesvazková kniha", "check15KnihaVicesvazkovaKniha", partField(&TNMediaKniha::ViceSvazkovaKniha));
    // Stands apart from the check above it: nothing here makes the number of volumes depend on
    // that box.
    r.count("Počet svazků:", "edit15KnihaPocetSvazku", 6, kMaxStoredCount, partField(&TNMediaKniha::PocetSvazku));
    return tab.done();
}

// Keywords is a member of TNMediaItem itself, so this page uses commonField() where the sound page
// uses partField(), and it does not depend on the kind of the record.
QWidget* makeKeywordsTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    TNMediaList& list = parts.list;
    ValueListColumn keywords = makeValueListColumn(
        parts, page, "Klíčová slova:", "chlist15KlicovaSlova",
        [&list]() -> const ValueList& { return list.keywords.list; }, commonField(&TNMediaItem::Keywords),
        "Upravit klíčová slova", "KlicovaSlova");
    column->addWidget(keywords.box);
    return page;
}
