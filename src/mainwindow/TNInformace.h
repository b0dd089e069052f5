#pragma once

#include <cstdint>
#include <vector>

#include "core/TNString.h"

// One message waiting in the information bar; its type says what a click on it does.
struct TNInformace {
    enum Type : uint32_t { NewVersion = 0, Birthday = 1, News = 4, UpdateDownloaded = 6, OverdueLoans = 7 };

    uint32_t type = NewVersion;
    int32_t value = 0;  // argument of the click action (a birthday's contact index)
    TNString title;
    TNString hint;
    int64_t created = 0;  // seconds since 1970
};

// The information bar's queue, oldest first.
class TNInformaceList {
public:
    // A unique message whose type is already queued gives that message's index and changes
    // nothing. Otherwise the message is appended; its index, or -1 when the list cannot grow.
    int32_t add(uint32_t type, int32_t value, const TNString& title, const TNString& hint, bool unique,
                int64_t created);

    // The message created last (the first of equal times), or -1 when the list is empty or
    // no message has a creation time.
    int32_t newest() const;

    // Later messages move up by one. An index outside the list does nothing.
    void remove(int32_t index);

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool valid(int32_t index) const { return index >= 0 && index < count(); }
    const TNInformace& operator[](int32_t index) const { return items_[static_cast<size_t>(index)]; }

private:
    std::vector<TNInformace> items_;
};
