#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "importer/ImportedValues.h"

// Our medium type (media_enums::kMediumType) of a medium as other programs name it: "CD",
// "2xVinyl, LP, Album", "Blu-ray"; 0 when none fits.
int32_t mediumTypeOf(std::string_view name);

// The covers (media_enums::kCovers) a book's binding names: 1 hard, 2 soft, 0 when it tells neither.
int32_t bookCoversOf(std::string_view binding);

// The medium the item is on, as the first medium of the music or film; a medium we have no
// type for keeps its name.
template <class Media>
void addMedium(Media& media, std::string_view value, ChangedTexts& changes) {
    const std::string name(trimmed(value));
    if (name.empty() || !media.resize(1)) return;
    media[0].Typ = mediumTypeOf(name);
    if (media[0].Typ == 0) importText(name, ImportedTextKind::Line, media[0].Nazev, changes);
}
