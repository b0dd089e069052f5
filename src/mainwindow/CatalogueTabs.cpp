/*
 * Decides which records each tab of the catalogue list shows and in which order. Changing a filter
 * only marks the current tab; rebuild later collects the matching records in record order, calls
 * sort, and then clears the mark. Sorting gathers one key per listed record and reorders the rows,
 * which hold a record's index and ID rather than the record itself. Rows can therefore outlive a
 * change of the catalogue, so recordIndexOfRow checks them before a caller uses the index. The
 * filters and rows live in the document's views, while the column preset is picked by a setting.
 */
#include "mainwindow/CatalogueTabs.h"

#include <array>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1250.h"
#include "core/TextOrder.h"
#include "mainwindow/RecordSortKeys.h"

namespace {

// Both tables are indexed by tab number, so their entries must stay in the order of the tabs.
constexpr std::array<std::string_view, TNMediaList::kTabCount> kCaptions = {" Databáze ", " Seznam přání ", " Smazané ",
                                                                            " Hledání "};
constexpr std::array<std::string_view, TNMediaList::kTabCount> kPrefixes = {"", "[Seznam přání] ", "[Smazané] ",
                                                                            "[Hledání] "};

// How many records ahead loops over the records ask for their bytes.
constexpr int32_t kPrefetchAhead = 8;

bool validTab(int32_t tab) { return tab >= 0 && tab < TNMediaList::kTabCount; }
// Makes any tab number usable as an index: 2 stays 2, while -1 or 7 becomes 0.
size_t slot(int32_t tab) { return validTab(tab) ? static_cast<size_t>(tab) : 0; }

// A record of a kind other than 1, 2 or 3 is left out even when all three flags are on.
bool kindIncluded(int32_t typ, const TNFiltr& view) {
    switch (typ) {
        case 1:
            return view.includeAudio;
        case 2:
            return view.includeVideo;
        case 3:
            return view.includeBooks;
        default:
            return false;
    }
}

// Accepts both separators, so "C:\Data\filmy.dtb" gives "filmy.dtb"; a path without a separator is
// returned whole. The result is a view into the argument and must not outlive it.
std::string_view fileNamePart(std::string_view path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

TNString tabCaption(int32_t tab) { return cz(kCaptions[slot(tab)]); }
TNString tabTitlePrefix(int32_t tab) { return cz(kPrefixes[slot(tab)]); }

// Deletion outweighs the other marks: a deleted wish-list record is listed only among the deleted
// ones. The search tab overlaps the first two, and stays empty until a search is done.
bool belongsToTab(const RecordView& m, bool found, int32_t tab, bool searchDone) {
    switch (tab) {
        case TNMediaList::TabDatabaze:
            return !m.NaSeznamuPrani() && !m.Smazano();
        case TNMediaList::TabSeznamPrani:
            return m.NaSeznamuPrani() && !m.Smazano();
        case TNMediaList::TabSmazane:
            return m.Smazano();
        case TNMediaList::TabHledani:
            return found && searchDone && !m.Smazano();
        default:
            return false;
    }
}

bool passesFilters(const RecordView& m, const TNFiltr& view) {
    if (!kindIncluded(m.Typ(), view)) return false;
    if (view.loanFilter == 1) return !m.Pujceno();
    if (view.loanFilter == 2) return m.Pujceno();
    return true;
}

CatalogueTabs::CatalogueTabs(CatalogueDocument& doc, TNSetup& setup, Platform& platform, const CharacterOrder& order)
    : doc_(doc), setup_(setup), platform_(platform), order_(order) {}

int32_t CatalogueTabs::presetIndex() const {
    return CatalogueColumnSets::presetIndex(setup_.getInt("TypZobrazeniSloupcu"));
}
TNSloupce& CatalogueTabs::preset() { return doc_.list.columnSets.preset(presetIndex()); }
const TNSloupce& CatalogueTabs::preset() const { return doc_.list.columnSets.preset(presetIndex()); }

TNFiltr& CatalogueTabs::view(int32_t tab) { return doc_.list.views[slot(tab)]; }
const TNFiltr& CatalogueTabs::view(int32_t tab) const { return doc_.list.views[slot(tab)]; }

void CatalogueTabs::makeCurrent(int32_t tab) {
    // The corrected number is stored in both places, so an invalid tab is remembered as 0.
    const auto index = static_cast<int32_t>(slot(tab));
    setup_.setInt("ZalozkaMediaListu", index, setupType::SmallInt);
    doc_.list.currentView = index;
}

bool CatalogueTabs::rebuild() {
    const int32_t tab = current();
    // An invalid tab must stop here: view() would fall back to tab 0 while belongsToTab accepts
    // nothing, and tab 0 would lose its rows.
    if (!validTab(tab) || !view().needsRebuild) return true;
    const TNMediaList& list = doc_.list;
    const BusyCursor busy(platform_, list.count() > kBusyRecordCount);
    TNFiltr& rows = view();
    const bool built = rows.rebuildRows(
        list.count(),
        [&](int32_t i) {
            list.prefetch(i + kPrefetchAhead);
            const RecordView m = list.view(i);
            return belongsToTab(m, list.found(i), tab, list.searchDone) && passesFilters(m, rows);
        },
        [&](int32_t i) { return list.view(i).ID(); });
    if (!built) {
        // needsRebuild is still set at this point, so the next call tries again.
        platform_.showError(rowsNotBuiltMessage());
        return false;
    }
    // Must follow the collecting, because rows with equal keys keep the order they have now, which
    // is that of the records.
    sort();
    rows.needsRebuild = false;
    return true;
}

void CatalogueTabs::sort() {
    TNSloupce& set = preset();
    const int32_t sortIndex = set.sortColumn();
    if (sortIndex < 0) return;
    TNSloupec& column = set[sortIndex];
    if (!column.sortedBy) {
        // Nothing chosen yet: the list sorts by name, ascending, and the header shows it.
        column.sortedBy = true;
        column.ascending = true;
    }
    const std::optional<ColumnKind> kind = column.kind();
    const KeyKind keys = kind ? keyKind(*kind) : KeyKind::None;
    // A column without a usable key leaves the rows in record order, even though it stays marked
    // as the sort column.
    if (keys == KeyKind::None) return;
    // The keys are gathered first, texts into one block, so that comparing them stays in a
    // small piece of memory instead of visiting records all over it.
    try {
        sortBy(*kind, keys, column.ascending);
    } catch (const std::bad_alloc&) {
        // No room for the keys: the rows keep the order of the records.
    }
}

void CatalogueTabs::sortBy(ColumnKind kind, KeyKind keys, bool ascending) {
    TNFiltr& rows = view();
    // Keys are stored by record index, not by row place: the comparison receives rows that move
    // during sorting, and their index still finds the right key. Each row's index must therefore
    // lie below the present record count.
    std::vector<RecordKey> keyOf(static_cast<size_t>(doc_.list.count()));
    std::string texts, scratch;
    std::vector<size_t> textStart(keyOf.size());
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        if (i + kPrefetchAhead < rows.rows.size()) doc_.list.prefetch(rows.rows[i + kPrefetchAhead].index);
        const auto at = static_cast<size_t>(rows.rows[i].index);
        keyOf[at] = recordKey(kind, doc_.list.view(rows.rows[i].index), scratch);
        // Offsets are kept instead of views because appending may move the block. If "Alfa" and
        // "Beta" are the first two texts, they start at 0 and 4.
        textStart[at] = texts.size();
        texts += keyOf[at].text;
    }
    if (keys != KeyKind::Text) {
        rows.sortRows(
            [&](const TNJedenFiltr& a, const TNJedenFiltr& b) {
                return RecordKey::compare(keyOf[static_cast<size_t>(a.index)], keyOf[static_cast<size_t>(b.index)],
                                          keys, order_);
            },
            ascending);
        return;
    }
    // The block has stopped growing, so views into it stay valid.
    std::vector<std::string_view> textOf(rows.rows.size());
    for (size_t i = 0; i < textOf.size(); ++i) {
        const auto at = static_cast<size_t>(rows.rows[i].index);
        // Only the length is taken from the stored key; the characters come from the block, as
        // scratch is reused for each record.
        textOf[i] = std::string_view(texts).substr(textStart[at], keyOf[at].text.size());
    }
    std::vector<TNJedenFiltr> inOrder;
    inOrder.reserve(textOf.size());
    // Each place is a position in the old rows. With rows A, B, C and places 2, 0, 1 the new order
    // is C, A, B; the old rows stay whole until the finished list replaces them.
    for (const uint32_t place : stableTextOrder(order_, textOf, ascending)) inOrder.push_back(rows.rows[place]);
    rows.rows = std::move(inOrder);
}

void CatalogueTabs::setKindFilter(int32_t item) {
    TNFiltr& v = view();
    // Item 2 leaves only video on, while 0, -1 or 4 turns all three kinds on.
    const bool all = item < 1 || item > 3;
    v.includeAudio = all || item == 1;
    v.includeVideo = all || item == 2;
    v.includeBooks = all || item == 3;
    v.needsRebuild = true;
}

void CatalogueTabs::setLoanFilter(int32_t item) {
    view().loanFilter = item;
    view().needsRebuild = true;
}

void CatalogueTabs::clearFilters() {
    setKindFilter(0);
    setLoanFilter(0);
}

int32_t CatalogueTabs::recordIndexOfRow(int32_t row) const {
    const TNFiltr& v = view();
    if (!v.validRow(row)) return -1;
    const TNJedenFiltr& r = v.rows[static_cast<size_t>(row)];
    // The bounds are checked before the record is read. The ID check catches a row whose index now
    // belongs to another record: a row saved as index 5, ID 40 gives -1 once record 5 has ID 41.
    if (r.index < 0 || r.index >= doc_.list.count() || doc_.list.view(r.index).ID() != r.id) return -1;
    return r.index;
}

TNString CatalogueTabs::title() const {
    return TNString(std::string(tabTitlePrefix(current()).view()) + std::string(doc_.list.name.view()));
}

TNString CatalogueTabs::statusLine(int32_t marked) const {
    std::string line(cz("Položek: ").view());
    line += std::to_string(view().count());
    line += cz(" | Označených: ").view();
    line += std::to_string(marked);
    // The total counts every record of the catalogue, including those the current tab leaves out.
    line += " | Celkem: " + std::to_string(doc_.list.count());
    line += " | Soubor: ";
    line += fileNamePart(doc_.list.fileName.view());
    return TNString(std::move(line));
}
