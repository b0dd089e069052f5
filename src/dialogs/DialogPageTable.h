#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/TNString.h"

// The look of every dialog page: banner texts, window caption and the bottom buttons'
// departures from their defaults. What a page shows inside is the page's own business.

struct PageTitles {
    TNString title;     // banner, first line
    TNString subtitle;  // banner, second line
    TNString caption;   // window caption; empty: the banner title
};

// What is not set keeps the default.
struct ButtonDepartures {
    std::optional<TNString> caption;
    std::optional<TNString> hint;
    std::optional<int32_t> width;
};

struct PageLook {
    std::string_view page;
    PageTitles titles;
    // Pages that either add a new item or edit an existing one show these when editing.
    std::optional<PageTitles> editTitles;
    bool bannerAllowed = true;
    bool saveShown = true;
    ButtonDepartures save;
    ButtonDepartures close;
    bool menuBar = false;  // the address book's own menus
};

// The row of the page, or null for a name no dialog has.
const PageLook* findPageLook(std::string_view page);

struct ButtonLook {
    TNString caption;
    TNString hint;
    int32_t width = 0;
    bool visible = true;
};

// The look resolved for one opening.
struct PageChrome {
    TNString caption;
    TNString title;
    TNString subtitle;
    bool bannerAllowed = true;
    bool menuBar = false;
    ButtonLook save;
    ButtonLook close;
};

inline constexpr int32_t kDefaultButtonWidth = 93;

// The defaults with the row's departures; the hints name the window caption.
PageChrome chromeOf(const PageLook& look, const PageTitles& titles);
