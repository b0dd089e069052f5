/*
 * Adds three invented records to the media list: an album, a film and a book. Each goes through
 * the add helper, which creates the record, marks it as not to be sent and hands back a pointer
 * for filling in; fields left unset keep what addRecord gave them. Nothing here checks for
 * existing records, so the caller decides when the samples are wanted.
 */
#include "catalogue/MediaEnums.h"
#include "catalogue/TNMediaList.h"
#include "core/Cp1250.h"

// Sample records of our own, shown at the very first start so the list is not empty.
// They are constructed, not reset: their other dates keep the default 1 January 1980.
// Made-up records are never offered to the server's shared records.
void TNMediaList::addExampleRecords() {
    auto add = [this](int32_t typ) -> TNMediaItem* {
        const int32_t index = addRecord(typ);
        // A negative index means no record was made; the null pointer skips that sample while the
        // next ones are still attempted.
        if (index < 0) return nullptr;
        record(index).PovolitOdeslaniNaInternet = false;
        // The pointer is used only until the next add, so it need not stay valid when the list
        // grows.
        return &record(index);
    };

    if (TNMediaItem* album = add(media_enums::kAudio)) {
        album->Nazev = cz("Podzimní cesty");
        album->PuvodniNazev = cz("Podzimní cesty");
        album->Interpret = cz("Kvarteto Modrý břeh");
        // Only the year is set here, so day and month keep their initial values; the film below
        // sets all three parts.
        album->DatumVydani.year = 2019;
        album->Poznamka = cz("Koupeno na koncertě v Olomouci.");
        album->Popis =
            cz("1. Ranní mlha\r\n2. Po proudu\r\n3. Vinice nad řekou\r\n4. Listopad\r\n"
               "5. Cesta domů\r\n6. Poslední světlo");
        album->Jazyk = cz("čeština");
        album->ZemePuvodu = cz("Česká republika");
        // Plain ASCII reads the same in Windows-1250, so such literals need no cz.
        album->Homepage = "https://www.example.org/modry-breh";
        album->EAN = "8590000123457";
        album->Original = 1;
    }
    if (TNMediaItem* film = add(media_enums::kVideo)) {
        film->Nazev = cz("Léto u Lipna");
        film->PuvodniNazev = cz("Léto u Lipna");
        film->Interpret = cz("Jana Horáková");
        film->DatumVydani.day = 14;
        film->DatumVydani.month = 6;
        film->DatumVydani.year = 2021;
        film->Poznamka = cz("Dárek k narozeninám.");
        film->Popis =
            cz("Tři kamarádi se po dvaceti letech sejdou na chatě u jezera, kde kdysi strávili "
               "nejkrásnější prázdniny svého dětství.\r\n\r\n"
               "Z původně klidného víkendu se vyklube léto plné vzpomínek, nedořečených slov "
               "a jedné staré sázky, kterou je třeba konečně vyrovnat.\r\n\r\n"
               "Laskavá komedie o přátelství, které vydrží i dlouhé odloučení.");
        film->Jazyk = cz("čeština");
        film->Original = 1;
    }
    if (TNMediaItem* book = add(media_enums::kKniha)) {
        book->Nazev = cz("Dům na konci aleje");
        book->PuvodniNazev = cz("Dům na konci aleje");
        book->Interpret = cz("Petr Novotný");
        book->DatumVydani.year = 2016;
        book->Popis =
            cz("Román o jedné rodině a domě, který ji provází třemi generacemi – od válečných "
               "let až po současnost.");
        book->Jazyk = cz("čeština");
        book->ZemePuvodu = cz("Česká republika");
        book->EAN = "978802000001";
        book->Original = 2;
    }
}
