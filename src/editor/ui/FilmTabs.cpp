// "Film" and "Zvuk" of a film.
#include <QHBoxLayout>

#include "editor/ChoiceLists.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/TwoColumns.h"

// Each call adds one captioned control and ties it to one member of the film part of the record,
// so a new field needs just one more line here. The references l and r point into the local tab
// and end with it; done() comes last and hands over the finished page.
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

// Three value lists stand side by side, each pairing the choices kept in the media list with the
// film's own field. The page is created without a parent, so the caller has to take it over.
QWidget* makeSoundTab(EditorParts& parts) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    // The lambdas below capture the media list itself, not this local name, so they stay valid
    // after the function returns as long as the media list lives. They fetch the value list anew
    // at each call, and the spelled-out reference return type keeps them from returning a copy.
    TNMediaList& list = parts.list;
    row->addWidget(makeValueListColumn(
                       parts, page, "Zvukové stopy:", "chlist15VideoZvuky",
                       [&list]() -> const ValueList& { return list.zvuky.list; }, partField(&TNMediaVideo::Zvuky),
                       "Upravit zvukové stopy", "SeznamZvuku")
                       .box,
                   3);
    // The stretch factors 3, 2 and 5 share out the width: 1000 pixels give about 300, 200 and 500,
    // unless a column's minimum size needs more.
    row->addWidget(makeValueListColumn(
                       parts, page, "Titulky:", "chlist15VideoTitulky",
                       [&list]() -> const ValueList& { return list.titulky.list; }, partField(&TNMediaVideo::Titulky),
                       "Upravit titulky", "SeznamTitulku")
                       .box,
                   2);
    // Only the box of the returned column is used here; it goes into the row and the layout gives
    // it to the page.
    row->addWidget(makeValueListColumn(
                       parts, page, "DVD regiony:", "chlist15VideoRegiony",
                       [&list]() -> const ValueList& { return list.regiony.list; }, partField(&TNMediaVideo::Regiony),
                       "Upravit regiony", "SeznamRegionu")
                       .box,
                   5);
    return page;
}
