/*
 * Keeps the list of window sections and which one is selected.
 */
#include "mainwindow/TNZalozky.h"

#include <new>

int32_t TNZalozky::add(const TNString& caption, const TNString& pageName, const TNString& toolbarName) {
    try {
        items_.push_back({nextId, caption, pageName, toolbarName});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    ++nextId;
    return count() - 1;
}

void TNZalozky::select(int32_t index) {
    // Only the Selected mark is cleared; a Hot one stays unless that section is itself selected.
    for (TNZalozka& section : items_)
        if (section.highlight == TNZalozka::Selected) section.highlight = TNZalozka::Normal;
    if (valid(index)) (*this)[index].highlight = TNZalozka::Selected;
    selected = index;
}
