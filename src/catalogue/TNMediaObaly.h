#pragma once

#include <cstdint>

#include "catalogue/CoverPicture.h"
#include "catalogue/TNSubList.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// One cover picture of a record: the file in the covers folder and its stored thumbnail.
struct TNMediaObal {
    static constexpr uint32_t kMinBytes = 10;

    TNString Soubor;  // "img<number>.jpg" in the covers folder; empty without a picture
    TNString Nahled;  // JPEG bytes of the thumbnail, stored as they are
    TNString Nazev;
    TNString Poznamka;

    // Built from Nahled on demand; never stored.
    mutable CoverPictureCache pictures;

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaObal&, const TNMediaObal&) = default;
};

// The first cover is the record's main picture.
using TNMediaObaly = TNSubList<TNMediaObal, 8>;
