#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/TNMediaItem.h"
#include "core/FoldedSearch.h"
#include "core/TNDatumCas.h"
#include "core/TNString.h"

// Reading access to a catalogue record, whether the catalogue keeps it as its stored bytes
// (as most records are kept) or as a whole object (one a page has changed). The accessors are
// named as the record's members; a value read from bytes is decoded on each call, so code
// that reads a field of every record asks for just that field.
class RecordView {
public:
    RecordView(const TNMediaItem& whole) : whole_(&whole) {}  // NOLINT: a whole record reads as itself
    // Bytes of a record of the current file version that TNMediaItem::skip accepted.
    explicit RecordView(std::span<const uint8_t> stored) : stored_(stored) {}

    int32_t ID() const { return value(&TNMediaItem::ID); }
    bool Smazano() const { return value(&TNMediaItem::Smazano); }
    bool NaSeznamuPrani() const { return value(&TNMediaItem::NaSeznamuPrani); }
    TNDatumCas Vytvoreno() const { return value(&TNMediaItem::Vytvoreno); }
    TNDatumCas Zmeneno() const { return value(&TNMediaItem::Zmeneno); }
    int32_t Typ() const { return value(&TNMediaItem::Typ); }
    bool MamShlednuto() const { return value(&TNMediaItem::MamShlednuto); }
    TNString Kod() const { return value(&TNMediaItem::Kod); }
    TNString Nazev() const { return value(&TNMediaItem::Nazev); }
    TNString PuvodniNazev() const { return value(&TNMediaItem::PuvodniNazev); }
    TNString Interpret() const { return value(&TNMediaItem::Interpret); }
    TNDatumCas DatumPorizeni() const { return value(&TNMediaItem::DatumPorizeni); }
    int32_t PorizovaciCena() const { return value(&TNMediaItem::PorizovaciCena); }
    TNDatumCas DatumVydani() const { return value(&TNMediaItem::DatumVydani); }
    int32_t Original() const { return value(&TNMediaItem::Original); }
    bool PovolitOdeslaniNaInternet() const { return value(&TNMediaItem::PovolitOdeslaniNaInternet); }
    int32_t Hodnoceni() const { return value(&TNMediaItem::Hodnoceni); }
    int32_t IDZaznamu() const { return value(&TNMediaItem::IDZaznamu); }
    int32_t StavOdeslani() const { return value(&TNMediaItem::StavOdeslani); }
    bool Pujceno() const { return value(&TNMediaItem::Pujceno); }
    // -1 in a record read from the file unless Pujceno, as the file keeps it only then.
    int32_t IDPujcky() const;
    int32_t Pujcovne() const { return value(&TNMediaItem::Pujcovne); }
    TNMediaObaly Obaly() const { return value(&TNMediaItem::Obaly); }
    int32_t coverCount() const;
    // The file names of the covers, without decoding their thumbnails.
    std::vector<TNString> coverFiles() const;

    // A text field picked by its member.
    TNString text(TNString TNMediaItem::*field) const { return value(field); }
    // The same without allocating for each record: the view lies in `scratch` or in the record.
    std::string_view text(TNString TNMediaItem::*field, std::string& scratch) const;

    // As TNMediaItem::containsText.
    bool containsText(const FoldedSearch& search, int selector) const;

    // The whole record; false when memory runs out (target then unchanged).
    bool copyTo(TNMediaItem& target) const;

private:
    template <class T>
    T value(T TNMediaItem::*member) const {
        if (whole_) return whole_->*member;
        T v{};
        readStored(member, v);
        return v;
    }
    template <class T>
    void readStored(T TNMediaItem::*member, T& v) const;

    const TNMediaItem* whole_ = nullptr;
    std::span<const uint8_t> stored_;
};
