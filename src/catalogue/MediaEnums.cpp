/*
 * Bounds-checks a stored choice, then converts its UTF-8 table text with cz.
 */
#include "catalogue/MediaEnums.h"

#include "core/Cp1250.h"

namespace media_enums {

TNString enumText(Texts table, int32_t value) {
    if (value < 0 || static_cast<size_t>(value) >= table.size()) return {};
    return cz(table[static_cast<size_t>(value)]);
}

}  // namespace media_enums
