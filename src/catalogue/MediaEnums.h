/*
 * Turns the small numbers kept in catalogue records into Czech texts by their position in fixed
 * arrays. Because the number is the position, inserting or reordering texts changes the meaning of
 * records already stored; a new choice belongs at the end, with the array size raised to match. A
 * size larger than the list leaves empty texts at the end, and a smaller one does not compile.
 * Arrays of different lengths all reach enumText as a Texts span.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/TNString.h"

// Fixed choices of the record fields, stored as the index of the chosen text. Index 0 is
// "nothing chosen" and shows as "VYBERTE". Texts are UTF-8 here; enumText gives them in Windows-1250.
namespace media_enums {

// Record kinds (TNMediaItem::Typ).
enum Kind : int32_t { kNoKind = 0, kAudio = 1, kVideo = 2, kKniha = 3 };

// The character type that separates cast from crew; it has no text of its own.
inline constexpr int32_t kCharacterSeparator = 7;

using Texts = std::span<const std::string_view>;

// Choice 0 has a visible text, so test the number for "nothing chosen"; an empty text from
// enumText means an out-of-range value or the character separator.
inline constexpr std::string_view kNotChosen = "VYBERTE";

// Positions have to agree with Kind: kKniha is 3 and the text at 3 is "KNIHA".
inline constexpr std::array<std::string_view, 4> kRecordType = {kNotChosen, "AUDIO", "VIDEO", "KNIHA"};

inline constexpr std::array<std::string_view, 13> kMediumType = {
    kNotChosen, "CD",       "MP3 CD",         "Video CD",     "DVD",          "MP3 DVD",          "Blue-Ray disk",
    "HD-DVD",   "Minidisk", "Paměťová karta", "Video kazeta", "Audio kazeta", "Gramofonová deska"};

// Audio and video formats share one numbering, for example 2 is "MP3" and 9 is "AVI".
inline constexpr std::array<std::string_view, 14> kTrackType = {
    kNotChosen, "Stopa Video CD", "MP3", "WMA",  "OGG", "WAV", "Video soubor",
    "CD video", "DVD video",      "AVI", "MPEG", "WMV", "MOV", "Jiný typ"};

// The empty text at position 7 is kCharacterSeparator. It holds the place between the roles (1 to
// 6) and the crew (8 to 14); removing it would shift every crew type down by one.
inline constexpr std::array<std::string_view, 15> kCharacterType = {kNotChosen,        "Kladný hrdina",
                                                                    "Záporná postava", "Neutrální postava",
                                                                    "Rádce",           "Kaskadér/Dublér",
                                                                    "Jen se mihne",    "",
                                                                    "Režie",           "Námět",
                                                                    "Scénář",          "Kamera",
                                                                    "Hudba",           "Zvuk",
                                                                    "Jiný typ postavy"};

inline constexpr std::array<std::string_view, 17> kBookType = {
    kNotChosen,       "Povídková kniha",  "Román",         "Novela",       "Pohádková kniha",  "Kniha humoru",
    "Báje a pověsti", "Kniha fotografií", "Odborná kniha", "Encyklopedie", "Jazykový slovník", "Výkladový slovník",
    "Učebnice",       "Zpěvník",          "Časopis",       "Noviny",       "Ostatní"};

// From 3 on the choices come in pairs, colour before black and white, for each placement: 5 and 6
// are the middle of the book.
inline constexpr std::array<std::string_view, 9> kPictures = {kNotChosen,
                                                              "NE",
                                                              "ANO",
                                                              "Po celém obsahu, barevné",
                                                              "Po celém obsahu, černobílé",
                                                              "Uprostřed, barevné",
                                                              "Uprostřed, černobílé",
                                                              "Jinde, barevné",
                                                              "Jinde, černobílé"};

// Only 1 to 6 run from best to worst; 7 to 10 name particular defects or another state, so a
// larger number is not always a worse book.
inline constexpr std::array<std::string_view, 11> kCondition = {
    kNotChosen,          "Kniha je nová",   "Výborný stav",  "Dobrý stav",   "Ucházející stav", "Špatný stav",
    "Velmi špatný stav", "Salátové vydání", "Chybí stránky", "Chybí obálka", "Jiný stav"};

inline constexpr std::array<std::string_view, 4> kPictureNorm = {kNotChosen, "PAL", "SECAM", "Jiný"};

inline constexpr std::array<std::string_view, 5> kAspectRatio = {kNotChosen, "4:3", "16:9", "16:10", "Jiný"};

// Choice n stands for 110 - 10n per cent.
inline constexpr std::array<std::string_view, 11> kPictureQuality = {kNotChosen, "100%", "90%", "80%", "70%", "60%",
                                                                     "50%",      "40%",  "30%", "20%", "10%"};

inline constexpr std::array<std::string_view, 4> kCovers = {kNotChosen, "Tvrdé", "Měkké", "Jiné"};

inline constexpr std::array<std::string_view, 6> kBinding = {kNotChosen,  "Vázaná",   "Lepená",
                                                             "Brožovaná", "Sešívaná", "Jiná"};

inline constexpr std::array<std::string_view, 7> kPaper = {kNotChosen,    "Obyčejný bílý", "Lesklý", "Křídový",
                                                           "Recyklovaný", "Novinový",      "Jiný"};

// Three states, not a flag: 1 is an original and 2 a copy, so a nonzero test does not tell them
// apart.
inline constexpr std::array<std::string_view, 3> kOriginal = {kNotChosen, "Originál", "Kopie"};

// The text of a choice in Windows-1250; empty for a value the table does not hold.
TNString enumText(Texts table, int32_t value);

}  // namespace media_enums
