// "Kniha": the fields of a book.
#include "editor/ChoiceLists.h"
#include "editor/NumericFields.h"
#include "editor/ui/EditorParts.h"
#include "editor/ui/TwoColumns.h"

// Builds the page for a book's own data as two grids side by side, the left one from the author to
// the format, the right one for the edition and the physical copy. Apart from the heading, the
// calls tie a caption and an object name to one member of TNMediaKniha through partField(), so no
// value is copied by hand here. The fields follow the order of the calls. tab.done() comes last
// because it gives the page to return.
QWidget* makeBookTab(EditorParts& parts) {
    TwoColumns tab(parts);
    FieldGrid& l = tab.left;
    l.choice("Typ knihy:", "combo15KnihaTypKnihy", choice_lists::typKnihy(), partField(&TNMediaKniha::TypKnihy));
    // The heading holds no value. It tells the reader whose "Www stránky:" comes next, as the
    // publisher's address further down has the same caption.
    l.heading(" Autor knihy:");
    l.address("Www stránky:", "edit15KnihaWwwStrankyAutora", ">", partField(&TNMediaKniha::WwwStrankyAutora));
    l.text("Národnost:", "edit15KnihaNarodnostAutora", kText, partField(&TNMediaKniha::NarodnostAutora));
    l.date("Datum narození:", "date15KnihaDatumNarozeniAutora", partField(&TNMediaKniha::DatumNarozeniAutora));
    l.text("Místo narození:", "edit15KnihaMistoNarozeniAutora", kText, partField(&TNMediaKniha::MistoNarozeniAutora));
    l.text("Překladatel:", "edit15KnihaPrekladatel", kText, partField(&TNMediaKniha::JmenoPrekladatele));
    l.text("Ilustrátor:", "edit15KnihaIlustrator", kText, partField(&TNMediaKniha::JmenoIlustratora));
    l.text("Nakladatelství:", "edit15KnihaNakladatelstvi", kText, partField(&TNMediaKniha::Nakladatelstvi));
    l.address("Www stránky:", "edit15KnihaWwwStrankyNakladatelstvi", ">",
              partField(&TNMediaKniha::WwwStrankyNakladatelstvi));
    l.text("ISBN:", "edit15KnihaISBN", kText, partField(&TNMediaKniha::ISBN));
    l.text("Formát knihy:", "edit15KnihaFormatKnihy", kText, partField(&TNMediaKniha::FormatKnihy));

    FieldGrid& r = tab.right;
    // CisloVydani, PocetStran and PocetSvazku share kMaxStoredCount as their limit, so a change of
    // that constant moves all three.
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
    // Bound on its own: nothing here links the count to the "Vícesvazková kniha" check above, so
    // ticking that box neither fills nor clears it.
    r.count("Počet svazků:", "edit15KnihaPocetSvazku", 6, kMaxStoredCount, partField(&TNMediaKniha::PocetSvazku));
    return tab.done();
}
