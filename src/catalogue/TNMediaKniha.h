/*
 * Holds the book part of a record, made of plain values plus a list of chapters that are stored
 * and compared with it.
 */
#pragma once

#include <cstdint>

#include "catalogue/TNSubList.h"
#include "core/FieldIO.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

struct TNMediaKnihaKapitola {
    // Smallest stored size of one chapter; TNMediaKniha.cpp refuses to compile when this no longer
    // equals the minimum worked out from kChapter, so change both together.
    static constexpr uint32_t kMinBytes = 11;

    int32_t Cislo = 0;
    int32_t OdStranky = 0;
    int32_t PocetStran = 0;
    TNString Nazev;
    TNString Popis;

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    // Being defaulted, the comparison takes in a newly added field without further code.
    friend bool operator==(const TNMediaKnihaKapitola&, const TNMediaKnihaKapitola&) = default;
};

using TNMediaKnihaKapitoly = TNSubList<TNMediaKnihaKapitola, 500>;

// The book part of a record. Dates keep only their date part in the file.
struct TNMediaKniha {
    int32_t TypKnihy = 0;
    TNString WwwStrankyAutora;
    TNString NarodnostAutora;
    TNDatumCas DatumNarozeniAutora;
    TNString MistoNarozeniAutora;
    TNString UdajeOAutorovi;
    TNString JmenoPrekladatele;
    TNString JmenoIlustratora;
    TNString Nakladatelstvi;
    TNString WwwStrankyNakladatelstvi;
    TNString ISBN;
    // Starts at 1, as PocetSvazku does, while the other numbers here start at 0.
    int32_t CisloVydani = 1;
    TNDatumCas DatumVydaniOriginalu;
    TNString FormatKnihy;
    int32_t PocetStran = 0;
    int32_t Desky = 0;
    int32_t Vazba = 0;
    int32_t Papir = 0;
    bool PapirovaObalka = false;
    bool Zalozka = false;
    bool ViceSvazkovaKniha = false;
    int32_t PocetSvazku = 1;
    int32_t ObsahujeObrazky = 0;
    bool KnihaJeBarevna = false;
    int32_t StavKnihy = 0;
    TNMediaKnihaKapitoly Kapitoly;

    // TNMediaItem::readKindPart() has already consumed the presence byte when it calls this.
    bool read(FieldReader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaKniha&, const TNMediaKniha&) = default;
};
