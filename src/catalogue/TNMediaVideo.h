#pragma once

#include <cstdint>

#include "catalogue/IdList.h"
#include "catalogue/TNMediaMediumHead.h"
#include "catalogue/TNSubList.h"
#include "core/CharacterOrder.h"
#include "core/FieldIO.h"
#include "core/TNString.h"

// One track of a film medium.
struct TNMediaVideoStopa {
    static constexpr uint32_t kMinBytes = 21;

    int32_t Typ = 0;    // track type, see MediaEnums.h
    int32_t Delka = 0;  // minutes
    TNString Nazev;
    TNString Popis;
    TNString Komprese;
    int32_t DatovyTok = 0;  // kbit/s
    TNString KompreseZvuku;
    int32_t DatovyTokZvuku = 0;   // kbit/s
    int32_t VelikostSouboru = 0;  // MB
    int32_t FormatObrazu = 0;     // aspect ratio, as for the film
    TNString Rozliseni;

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaVideoStopa&, const TNMediaVideoStopa&) = default;
};

using TNMediaVideoStopy = TNSubList<TNMediaVideoStopa, 500>;

struct TNMediaVideoMedium : TNMediaMediumHead {
    static constexpr uint32_t kMinBytes = 13;

    TNMediaVideoStopy Stopy;

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaVideoMedium&, const TNMediaVideoMedium&) = default;
};

using TNMediaVideoMedia = TNSubList<TNMediaVideoMedium, 100>;

// One person of the cast or crew.
struct TNMediaVideoPostava {
    static constexpr uint32_t kMinBytes = 4;

    bool HlavniRole = false;
    TNString Herec;
    TNString Postava;
    int32_t Typ = 0;  // character type, see MediaEnums.h

    bool read(FieldReader& r);
    template <class Reader>
    static bool skip(Reader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaVideoPostava&, const TNMediaVideoPostava&) = default;
};

class TNMediaVideoPostavy : public TNSubList<TNMediaVideoPostava, 500> {
public:
    static constexpr int kSortByHerec = 1;
    static constexpr int kSortByPostava = 2;

    // Alphabetical by the chosen field; people with equal names keep their order.
    // Any other selector leaves the list as it is.
    void sortBy(int selector, const CharacterOrder& order);
};

// The film part of a record.
struct TNMediaVideo {
    TNString Distributor;
    TNString WwwStrankyDistributora;
    TNString Producent;
    TNString Namet;
    TNString Scenar;
    TNString Kamera;
    TNString Hudba;
    TNString Zvuk;
    TNString OSA;
    TNString WwwStrankyIMDB;
    bool OchranaProtiKopirovani = false;
    int32_t Delka = 0;  // minutes
    bool Barevny = true;
    bool ObsahujeMenu = true;
    int32_t NormaObrazu = 0;
    int32_t FormatObrazu = 0;
    int32_t KvalitaObrazu = 0;
    TNIdList Regiony;
    TNIdList Zvuky;
    TNIdList Titulky;
    TNMediaVideoPostavy Postavy;
    TNMediaVideoMedia Media;

    // The caller fills every entry; false for a negative count or when memory runs out.
    bool setRegionCount(int32_t count) { return resizeIdList(Regiony, count); }
    bool setSoundCount(int32_t count) { return resizeIdList(Zvuky, count); }
    bool setSubtitleCount(int32_t count) { return resizeIdList(Titulky, count); }

    bool read(FieldReader& r);
    void write(FieldWriter& w) const;
    friend bool operator==(const TNMediaVideo&, const TNMediaVideo&) = default;
};
