/*
 * Looks up the editor's wording for a record kind in one constant table.
 */
#include "editor/RecordKindTexts.h"

#include <array>
#include <cstddef>

namespace {

// The texts are assigned by position, so each row must keep the order of the struct's members.
constexpr std::array<RecordKindTexts, 3> kTexts{{
    {"AUDIO", "Interpret: ", "Vyhledat interpreta...", "Vyhledat interpreta na internetu Googlem",
     "Interpret není vyplněn!", "Poslech:", "Mám poslechnuto", "Přidat nový audio záznam", "Upravit Audio záznam"},
    {"VIDEO", "Režie: ", "Vyhledat režiséra...", "Vyhledat režiséra na internetu Googlem", "Režisér není vyplněn!",
     "Shlédnutí:", "Mám shlédnuto", "Přidat nový video záznam", "Upravit Video záznam"},
    {"KNIHA", "Autor: ", "Vyhledat autora...", "Vyhledat autora na internetu Googlem", "Autor není vyplněn!",
     "Přečtení:", "Mám přečteno", "Přidat novou knihu", "Upravit záznam Kniha"},
}};

}  // namespace

const RecordKindTexts* recordKindTexts(int32_t kind) {
    // Kinds count from 1 and rows from 0, so kind 2 takes row 1, the video texts. The range is
    // tested first, so kind 0 never becomes an index of -1.
    return kind >= 1 && kind <= 3 ? &kTexts[static_cast<size_t>(kind - 1)] : nullptr;
}
