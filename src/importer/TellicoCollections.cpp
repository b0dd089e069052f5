/*
 * A fixed table from Tellico's collection type number to the record kind, the Czech name and the
 * maker's field; an unknown number gives kind 0 and still names author as the maker.
 */
#include "importer/TellicoCollections.h"

#include "catalogue/MediaEnums.h"

// The maker is the field's singular name, since the importer adds the s of the list form itself.
// The texts are literals, so a result stays valid however long it is kept.
TellicoCollectionType tellicoCollectionType(int type) {
    using namespace media_enums;
    switch (type) {
        case 1:
            return {0, "Vlastní sbírka", "author"};
        case 2:
            return {kKniha, "Sbírka knih", "author"};
        case 3:
            return {kVideo, "Sbírka filmů", "director"};
        case 4:
            return {kAudio, "Sbírka hudby", "artist"};
        case 5:
            return {kKniha, "Bibliografie", "author"};
        case 6:
            return {kKniha, "Sbírka komiksů", "writer"};
        case 7:
            return {0, "Sbírka vín", "producer"};
        case 8:
            return {0, "Sbírka mincí", ""};
        case 9:
            return {0, "Sbírka známek", ""};
        case 10:
            return {0, "Sbírka sběratelských karet", "player"};
        case 11:
            return {0, "Sbírka videoher", "developer"};
        case 12:
            return {0, "Katalog souborů", ""};
        case 13:
            return {0, "Sbírka deskových her", "designer"};
        default:
            return {0, "Sbírka neznámého druhu", "author"};
    }
}
