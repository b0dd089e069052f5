/*
 * Creates, retypes, copies and searches whole records. Typ and the kind part have to change
 * together, which setType does.
 */
#include "catalogue/TNMediaItem.h"

#include <algorithm>
#include <new>

#include "catalogue/MediaEnums.h"

// Also drops the kind part, as the fresh object has none. The clock is read once, so both dates
// come from the same moment.
void TNMediaItem::reset(const Clock& clock) {
    *this = TNMediaItem();
    const LocalTime now = clock.now();
    Vytvoreno.setDateTime(now);
    DatumPorizeni.setDate(now);
    DatumVydani.year = 0;
}

void TNMediaItem::setType(int32_t typ) {
    switch (typ) {
        case media_enums::kAudio:
            part_.emplace<TNMediaAudio>();
            break;
        case media_enums::kVideo:
            part_.emplace<TNMediaVideo>();
            break;
        case media_enums::kKniha:
            part_.emplace<TNMediaKniha>();
            break;
        default:
            // An unknown code leaves the record without a kind part, though Typ still takes the
            // code.
            part_.emplace<std::monostate>();
    }
    Typ = typ;
}

bool TNMediaItem::copyFrom(const TNMediaItem& source, bool withIdentifiers) {
    try {
        // Whatever may run out of memory happens on this copy, before the record is touched.
        TNMediaItem copy(source);
        if (!withIdentifiers) {
            // Has to precede the move, which overwrites this record's own identifiers.
            copy.ID = ID;
            copy.IDPujcky = IDPujcky;
        }
        *this = std::move(copy);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool TNMediaItem::containsText(std::string_view text, int selector) const {
    return containsText(FoldedSearch(text), selector);
}

bool TNMediaItem::containsText(const FoldedSearch& search, int selector) const {
    const auto in = [&](TNString TNMediaItem::*field) { return search.foundIn((this->*field).view()); };
    if (selector == 0) return std::ranges::any_of(kSearchScopes, in);
    if (selector < 1 || selector > static_cast<int>(kSearchScopes.size())) return false;
    // Scopes count from 1 and the array from 0: selector 4 looks in entry 3, Popis.
    return in(kSearchScopes[static_cast<size_t>(selector - 1)]);
}
