/*
 * Holds the music part of a record as nested values: the album's own fields, its media, and the
 * tracks of each medium. Every level reads and writes itself through the same reader or writer.
 * Media and tracks can also be passed over without building an object.
 */
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/TNMediaMediumHead.h"
#include "catalogue/TNSubList.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// One track of a music medium.
struct TNMediaAudioStopa {
    // Fewest bytes a stored track can take; checked at compile time against the track's field
    // table.
    static constexpr uint32_t kMinBytes = 21;

    int32_t Typ = 0;  // track type, see MediaEnums.h
    int32_t Cislo = 0;
    int32_t reservedByte = 0;
    int32_t DelkaMinuty = 0;
    int32_t DelkaSekundy = 0;
    TNString Nazev;
    TNString Interpret;
    TNString Text;   // lyricist
    TNString Hudba;  // composer
    TNString Popis;
    int32_t DatovyTok = 0;        // kbit/s
    int32_t VelikostSouboru = 0;  // MB
    TNString Komprese;

    bool read(FieldReader& r);
    // Static because it fills nothing: it just moves the reader past one track.
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    // Compares the reserved members too, so two tracks differing only there are unequal.
    friend bool operator==(const TNMediaAudioStopa&, const TNMediaAudioStopa&) = default;
};

using TNMediaAudioStopy = TNSubList<TNMediaAudioStopa, 500>;

// One disc (or other medium) of an album.
struct TNMediaAudioMedium : TNMediaMediumHead {
    static constexpr uint32_t kMinBytes = 15;

    TNString reservedText;
    TNMediaAudioStopy Stopy;

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaAudioMedium&, const TNMediaAudioMedium&) = default;
};

using TNMediaAudioMedia = TNSubList<TNMediaAudioMedium, 100>;

// The music part of a record.
struct TNMediaAudio {
    TNString Vydavatel;
    TNString WwwStrankyVydavatele;
    TNString OSA;
    bool OchranaProtiKopirovani = false;
    std::array<TNString, 2> reservedTexts;
    TNMediaAudioMedia Media;

    bool read(FieldReader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaAudio&, const TNMediaAudio&) = default;
};
