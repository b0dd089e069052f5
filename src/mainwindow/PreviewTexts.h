#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/TNMediaItem.h"
#include "core/TNString.h"

// The film web site the preview links to; only the query key "data" is fixed by the site.
namespace film_site {
inline constexpr std::string_view kHost = "www.filmovadatabaze.example.org";
inline constexpr std::string_view kSearchPath = "/hledat.php";
}  // namespace film_site

// What the preview panel writes for a record, or for no record (null).
struct PreviewTexts {
    TNString kind;  // "AUDIO", "VIDEO", "KNIHA"; empty for another kind
    TNString name;  // "Bez názvu" without a record
    TNString artist;
    TNString rating;  // "80%"
    bool ratingShown = false;
    TNString originalName;
    TNString year;  // empty when the release date has no year
    TNString language;
    TNString country;
    TNString homepage;
    TNString description;
};
PreviewTexts previewTexts(const TNMediaItem* record);

// The caption of the lend/return command for the selected record: "Vrátit knihu" for a lent
// book, "Půjčit audio" for music that is in, and so on; "Půjčit / Vrátit" without a record
// (or with the preview off). Nothing for a record of another kind: the caption stays.
std::optional<TNString> lendReturnCaption(const TNMediaItem* record);

// "Otevřít www.…": the caption of the film-site link.
TNString filmSiteCaption();
// The film site's search for the record's name, with the referral code when there is one.
TNString filmSiteSearchAddress(const TNString& recordName, const TNString& referrer);

// What lies around the preview in the list area, in pixels.
struct PreviewSpace {
    int32_t listArea = 0;  // the whole list area: tab title, header, list, splitter and preview
    int32_t titleBar = 0;
    int32_t header = 0;
    int32_t splitter = 0;
    int32_t row = 0;
};
inline constexpr int32_t kMinPreviewHeight = 15;
// At least 15 pixels; at most what leaves one list row visible (and 5 pixels to spare).
int32_t limitPreviewHeight(int32_t wanted, const PreviewSpace& space);
