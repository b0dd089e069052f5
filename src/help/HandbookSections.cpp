/*
 * Links the program's dialog pages to handbook sections and finds the folder that holds the
 * handbook. sectionOfPage() looks a page name up in a fixed table, and folder() tries two places
 * in turn, accepting one only when the contents page is there. Nothing is cached, so each call to
 * folder() checks the disk again.
 */
#include "help/HandbookSections.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace handbook {

namespace {

struct PageSection {
    std::string_view page;
    std::string_view section;
};

// The search is linear and takes the first match, so the rows need no order, but a second row for
// the same page would never be reached. Several pages may share a section, as both database
// password pages do. The texts are literals, so the views handed out stay valid.
constexpr PageSection kPageSections[] = {
    {"Adresar", "adresar.html#adresar"},
    {"AutomatickeZalohovani", "zalohy.html#automaticke-zalohovani"},
    {"AutomatickyZaznam", "zaznam.html#automaticke-vyplneni"},
    {"DoporucitProgram", "online.html#doporuceni"},
    {"Import", "import.html#import"},
    {"Kategorie", "seznamy-hodnot.html#kategorie"},
    {"KlicovaSlova", "seznamy-hodnot.html#klicova-slova"},
    {"KontaktNaVyrobce", "index.html#o-programu"},
    {"Login", "uzivatele.html#prihlaseni"},
    {"Narozeniny", "adresar.html#narozeniny"},
    {"NastaveniUzivatele", "uzivatele.html#nastaveni-uzivatele"},
    {"NastavitHesloDatabaze", "uzivatele.html#heslo-databaze"},
    {"NovyKontakt", "adresar.html#novy-kontakt"},
    {"NovyUzivatel", "uzivatele.html#novy-uzivatel"},
    {"OProgramu", "index.html#o-programu"},
    {"PridatZaznam", "zaznam.html#druh-zaznamu"},
    {"Proxy", "online.html#proxy"},
    {"Pujcka", "vypujcky.html#pujcka"},
    {"Pujcky", "vypujcky.html#prehled"},
    {"SeznamRegionu", "seznamy-hodnot.html#regiony"},
    {"SeznamTitulku", "seznamy-hodnot.html#titulky"},
    {"SeznamZvuku", "seznamy-hodnot.html#zvuk"},
    {"SkupinyKontaktu", "adresar.html#skupiny"},
    {"Sloupce", "seznam.html#sloupce"},
    {"ViteZe", "zaciname.html#tipy"},
    {"VlastnostiDatabaze", "uzivatele.html#vlastnosti-databaze"},
    {"ZadatHesloDatabaze", "uzivatele.html#heslo-databaze"},
    {"ZaznamAudioVideoKniha", "zaznam.html#editor"},
};

bool holdsContents(const std::filesystem::path& folder) {
    // With the error code, a folder that cannot be read counts as one without a handbook instead
    // of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / kContents, ec);
}

}  // namespace

std::optional<std::string_view> sectionOfPage(std::string_view page) {
    const auto found = std::find_if(std::begin(kPageSections), std::end(kPageSections),
                                    [page](const PageSection& s) { return s.page == page; });
    if (found == std::end(kPageSections)) return std::nullopt;
    return found->section;
}

std::optional<std::filesystem::path> folder(const std::filesystem::path& programFolder) {
    const std::filesystem::path beside = programFolder / "prirucka";
    if (holdsContents(beside)) return beside;
    // Normalising resolves ".." by text alone, without touching the disk: "/opt/app/bin" joined
    // with "../share/doc" becomes "/opt/app/share/doc".
    const std::filesystem::path installed = (programFolder / LUMIDEX_HANDBOOK_FROM_PROGRAM).lexically_normal();
    if (holdsContents(installed)) return installed;
    return std::nullopt;
}

}  // namespace handbook
