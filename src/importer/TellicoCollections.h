#pragma once

#include <string_view>

// What each of Tellico's collection types becomes in a catalogue.
struct TellicoCollectionType {
    // The record kind its entries become; 0 for things that are no books, films or music
    // (board games, wine, coins…), whose entries take the kind the import is given.
    int kind = 0;
    const char* name = "";  // Czech (UTF-8): "Sbírka knih"
    // The field naming who made an entry (the record's Interpret); empty when it has none.
    std::string_view maker;
};

TellicoCollectionType tellicoCollectionType(int type);
