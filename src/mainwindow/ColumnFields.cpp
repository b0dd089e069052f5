/*
 * Maps a column to the TNMediaItem member holding its text, as a pointer to member that the caller
 * applies to a record of its choice.
 */
#include "mainwindow/ColumnFields.h"

TextField textFieldOf(ColumnKind column) {
    using K = ColumnKind;
    switch (column) {
        case K::Kod:
            return &TNMediaItem::Kod;
        case K::Nazev:
        // Both name columns share one field, so they show and sort by the same text.
        case K::Nazev2:
            return &TNMediaItem::Nazev;
        case K::PuvodniNazev:
            return &TNMediaItem::PuvodniNazev;
        case K::Interpret:
            return &TNMediaItem::Interpret;
        case K::Jazyk:
            return &TNMediaItem::Jazyk;
        case K::Zeme:
            return &TNMediaItem::ZemePuvodu;
        case K::Homepage:
            return &TNMediaItem::Homepage;
        case K::FanClubHomepage:
            return &TNMediaItem::FanClubHomepage;
        case K::EAN:
            return &TNMediaItem::EAN;
        case K::Umisteni:
            return &TNMediaItem::Umisteni;
        default:
            return nullptr;
    }
}
