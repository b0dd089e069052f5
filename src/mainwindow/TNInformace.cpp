/*
 * Holds the information bar's messages in a vector in order of arrival, so the indexes given out
 * by add() and newest() hold only until an earlier message is removed.
 */
#include "mainwindow/TNInformace.h"

#include <algorithm>
#include <new>

int32_t TNInformaceList::add(uint32_t type, int32_t value, const TNString& title, const TNString& hint, bool unique,
                             int64_t created) {
    if (unique) {
        // Only the type is compared; a different title or value does not make a message new.
        const auto same =
            std::find_if(items_.begin(), items_.end(), [type](const TNInformace& i) { return i.type == type; });
        if (same != items_.end()) return static_cast<int32_t>(same - items_.begin());
    }
    try {
        items_.push_back({type, value, title, hint, created});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return count() - 1;
}

int32_t TNInformaceList::newest() const {
    int32_t best = -1;
    int64_t latest = 0;
    for (int32_t i = 0; i < count(); ++i)
        if ((*this)[i].created > latest) {
            latest = (*this)[i].created;
            best = i;
        }
    return best;
}

void TNInformaceList::remove(int32_t index) {
    if (valid(index)) items_.erase(items_.begin() + index);
}
