/*
 * Fills a list view's rows through the owner's callbacks and sorts them in place, leaving
 * needsRebuild and the selection to the caller.
 */
#include "catalogue/TNFiltr.h"

#include <algorithm>
#include <new>

#include "core/Cp1250.h"

bool TNFiltr::rebuildRows(int32_t itemCount, const std::function<bool(int32_t)>& take,
                          const std::function<int32_t(int32_t)>& idOf) {
    if (itemCount < 0) return false;
    try {
        std::vector<TNJedenFiltr> taken;
        // Room for every item is taken at once, so push_back never reallocates; shrink_to_fit then
        // asks for the unused part back.
        taken.reserve(static_cast<size_t>(itemCount));
        for (int32_t i = 0; i < itemCount; ++i)
            if (take(i)) taken.push_back({idOf(i), i, 0});
        taken.shrink_to_fit();
        rows.swap(taken);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void TNFiltr::sortRows(const RowCompare& compare, bool ascending) {
    std::stable_sort(rows.begin(), rows.end(), [&](const TNJedenFiltr& a, const TNJedenFiltr& b) {
        const int c = compare(a, b);
        // Descending order turns the test round instead of reversing the result, so equal keys (c
        // is 0) keep their order both ways.
        return ascending ? c < 0 : c > 0;
    });
}

TNString rowsNotBuiltMessage() {
    return cz(
        "Seznam filtru se nepodařilo nastavit!\nProgram pravděpodobně nemá dostatek operační paměti.\n"
        "Ukončete některé běžící aplikace nebo restartujte počítač a akci opakujte.");
}
