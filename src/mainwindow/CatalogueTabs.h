#pragma once

#include <cstdint>

#include "catalogue/TNFiltr.h"
#include "catalogue/TNMediaItem.h"
#include "catalogue/TNSloupce.h"
#include "core/CharacterOrder.h"
#include "core/TNSetup.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"
#include "document/CatalogueDocument.h"
#include "mainwindow/RecordSortKeys.h"

// The tab control's caption (" Databáze ") and the list title's prefix ("[Smazané] ").
TNString tabCaption(int32_t tab);
TNString tabTitlePrefix(int32_t tab);

// Whether the record is listed in the tab, before the quick filters; `found`: the last
// search found it.
bool belongsToTab(const RecordView& record, bool found, int32_t tab, bool searchDone);
// The tab's kind and loan filters.
bool passesFilters(const RecordView& record, const TNFiltr& view);

// The four tabs of the catalogue list: which records each lists, in which order, with which
// quick filters, and the texts that describe the current one. The current tab is the
// catalogue's currentView, remembered in "ZalozkaMediaListu"; the current column preset is
// the one "TypZobrazeniSloupcu" names.
class CatalogueTabs {
public:
    // A catalogue above this many records shows the wait cursor while a tab is built.
    static constexpr int32_t kBusyRecordCount = 5000;

    CatalogueTabs(CatalogueDocument& doc, TNSetup& setup, Platform& platform, const CharacterOrder& order);

    CatalogueDocument& document() { return doc_; }
    const CatalogueDocument& document() const { return doc_; }

    int32_t presetIndex() const;
    TNSloupce& preset();
    const TNSloupce& preset() const;

    int32_t current() const { return doc_.list.currentView; }
    TNFiltr& view() { return view(current()); }
    const TNFiltr& view() const { return view(current()); }
    // An index outside 0-3 (a damaged setting) gives tab 0.
    TNFiltr& view(int32_t tab);
    const TNFiltr& view(int32_t tab) const;
    // The tab becomes the current one and is remembered in the settings.
    void makeCurrent(int32_t tab);

    // Builds the current tab's rows when it needs that: members in record order, then sorted.
    // When memory runs out the user is told, the rows stay as they were and the tab stays
    // marked; false. The search tab reads the found flags the search worker writes, so the
    // caller holds the worker's records (THledani::holdRecords) around it.
    bool rebuild();
    // Sorts the current tab's rows (as rebuild built them) by the preset's sort column;
    // without one, "slNazev" becomes it. Rows with equal keys keep the order of the records.
    void sort();
    // Every tab is built and sorted again when next shown; the catalogue stays unmodified.
    void markForResort() { doc_.list.markChanged(true, false); }

    // The quick filters of the current tab; the tab is marked for rebuilding.
    void setKindFilter(int32_t item);  // 0 (or none) every kind, 1 audio, 2 video, 3 books
    void setLoanFilter(int32_t item);  // 0 all, 1 not lent, 2 lent
    void clearFilters();

    // The record row shows: its index, or -1 for a row outside the tab or a stale one.
    int32_t recordIndexOfRow(int32_t row) const;

    // The list title: the tab's prefix and the catalogue's name.
    TNString title() const;
    // "Položek: … | Označených: … | Celkem: … | Soubor: …".
    TNString statusLine(int32_t marked) const;

private:
    void sortBy(ColumnKind kind, KeyKind keys, bool ascending);

    CatalogueDocument& doc_;
    TNSetup& setup_;
    Platform& platform_;
    const CharacterOrder& order_;
};
