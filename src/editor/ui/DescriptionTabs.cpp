// "Popis" of films and books, and the description tab of music.
#include "catalogue/TNMediaItem.h"
#include "editor/ui/EditorParts.h"
#include "widgets/FieldGrid.h"

// Builds the description page of films and books and the music page, which holds its own
// description memo. Both memos edit the same Popis member, and each lambda returns null for the
// records that belong to the other page.
QWidget* makeDescriptionTab(EditorParts& parts) {
    auto* page = new QWidget;
    FieldGrid grid(page, parts.bindings, parts.platform);
    // Music has its description on its own tab.
    grid.memo(nullptr, "memo15Popis", kLongText, [](TNMediaItem& r) { return r.audio() ? nullptr : &r.Popis; });
    return page;
}

// The publisher, OSA and copy protection fields belong to the audio part, but Popis is a member of
// the record itself, so its lambda tests audio() by hand.
QWidget* makeAudioTab(EditorParts& parts) {
    auto* page = new QWidget;
    FieldGrid grid(page, parts.bindings, parts.platform);
    grid.text("Vydavatel:", "edit15AudioVydavatel", kText, partField(&TNMediaAudio::Vydavatel));
    grid.address("Www stránky:", "edit15AudioWwwStrankyVydavatele", ">",
                 partField(&TNMediaAudio::WwwStrankyVydavatele));
    grid.text("Kód OSA:", "edit15AudioOSA", kText, partField(&TNMediaAudio::OSA));
    grid.check("Ochrana proti kopírování", "check15AudioOchranaProtiKopirovani",
               partField(&TNMediaAudio::OchranaProtiKopirovani));
    grid.memo("Popis:", "memo15AudioPopis", kLongText, [](TNMediaItem& r) { return r.audio() ? &r.Popis : nullptr; });
    return page;
}
