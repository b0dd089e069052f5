#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// Drops every marked item of a list the way the program's lists delete: walking from the
// front, each marked item swaps with the last unmarked item behind it, then the marked
// tail is cut off. Unmarked items keep their relative order only up to those swaps.
template <class T, class Marked>
void removeMarked(std::vector<T>& items, Marked marked) {
    size_t end = items.size();
    for (size_t i = 0; i < end; ++i) {
        if (!marked(items[i])) continue;
        while (end > i + 1 && marked(items[end - 1])) --end;
        if (end == i + 1) {
            end = i;
            break;
        }
        std::swap(items[i], items[end - 1]);
        --end;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
}
