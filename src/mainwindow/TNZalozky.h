#pragma once

#include <cstdint>
#include <vector>

#include "core/TNString.h"

// One section of the main window: a notebook page of the work area with its toolbar.
struct TNZalozka {
    enum Highlight : int32_t { Normal = 0, Selected = 1, Hot = 2 };

    int32_t ID = 0;
    TNString Caption;
    TNString PageName;
    TNString ToolbarName;
    int32_t highlight = Normal;
    int32_t left = 0, top = 0, width = 0, height = 0;  // where a click hits the section
};

// The window's sections. Identifiers come from a counter that starts at 1.
class TNZalozky {
public:
    // The new section's index, or -1 when the list cannot grow.
    int32_t add(const TNString& caption, const TNString& pageName, const TNString& toolbarName);

    int32_t count() const { return static_cast<int32_t>(items_.size()); }
    bool valid(int32_t index) const { return index >= 0 && index < count(); }
    TNZalozka& operator[](int32_t index) { return items_[static_cast<size_t>(index)]; }
    const TNZalozka& operator[](int32_t index) const { return items_[static_cast<size_t>(index)]; }

    // Clears every selected mark, marks the section when the index is valid and remembers
    // the index as selected whatever it is (the stored setting may name a missing section).
    void select(int32_t index);

    int32_t selected = -1;
    int32_t hot = -1;  // the section under the mouse
    int32_t nextId = 1;

private:
    std::vector<TNZalozka> items_;
};
