/*
 * Builds the texts of the preview panel and of the commands beside it from a single record. The
 * functions share no state: each takes a record or plain values and returns finished text, or a
 * height in pixels. A null record is a normal input here and selects neutral wording.
 */
#include "mainwindow/PreviewTexts.h"

#include <algorithm>
#include <string>

#include "catalogue/MediaEnums.h"
#include "core/Cp1250.h"
#include "core/TextHelpers.h"
#include "mainwindow/WebAddress.h"

namespace {

// Both ends are included, so the kind's text is looked up only for a Typ inside this range.
bool knownKind(int32_t typ) { return typ >= media_enums::kAudio && typ <= media_enums::kKniha; }

}  // namespace

PreviewTexts previewTexts(const TNMediaItem* record) {
    PreviewTexts texts;
    // Without a record only the name is filled, and ratingShown keeps its default of false, so no
    // rating appears.
    if (!record) {
        texts.name = cz("Bez názvu");
        return texts;
    }
    if (knownKind(record->Typ)) texts.kind = media_enums::enumText(media_enums::kRecordType, record->Typ);
    texts.name = record->Nazev;
    texts.artist = record->Interpret;
    texts.rating = TNString(std::to_string(record->Hodnoceni) + '%');
    texts.ratingShown = true;
    texts.originalName = record->PuvodniNazev;
    // Year 0 stands for an unknown year; without this test the panel would write "0".
    if (record->DatumVydani.year != 0) texts.year = TNString(std::to_string(record->DatumVydani.year));
    texts.language = record->Jazyk;
    texts.country = record->ZemePuvodu;
    texts.homepage = record->Homepage;
    texts.description = record->Popis;
    return texts;
}

std::optional<TNString> lendReturnCaption(const TNMediaItem* record) {
    if (!record) return cz("Půjčit / Vrátit");
    const char* what = nullptr;
    switch (record->Typ) {
        case media_enums::kAudio:
            what = "audio";
            break;
        case media_enums::kVideo:
            what = "video";
            break;
        case media_enums::kKniha:
            what = "knihu";
            break;
        default:
            return std::nullopt;
    }
    return cz(std::string(record->Pujceno ? "Vrátit " : "Půjčit ") + what);
}

TNString filmSiteCaption() { return cz("Otevřít " + std::string(film_site::kHost)); }

TNString filmSiteSearchAddress(const TNString& recordName, const TNString& referrer) {
    std::string address = "https://" + std::string(film_site::kHost) + std::string(film_site::kSearchPath);
    address += "?data=";
    address += urlEncode(recordName.view()).view();
    return withReferrer(TNString(std::move(address)), referrer);
}

int32_t limitPreviewHeight(int32_t wanted, const PreviewSpace& space) {
    const int32_t most = space.listArea - space.titleBar - space.header - space.splitter - space.row - 5;
    // The minimum is applied last and so wins in a small area. With a list area of 400 and 65
    // pixels of other parts, `most` is 330 and a wanted 500 becomes 330; were `most` -10, the
    // result would be 15.
    return std::max(kMinPreviewHeight, std::min(wanted, most));
}
