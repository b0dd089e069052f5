#pragma once

#include <cstdint>

#include "core/TNString.h"

// Opens a page of the universal dialog by its name and returns when the dialog has closed.
// The main window opens every page through it; the dialogs implement it.
class PageOpener {
public:
    virtual ~PageOpener() = default;
    virtual bool UniDialog(const TNString& page, int32_t kind, int32_t index) = 0;
};
