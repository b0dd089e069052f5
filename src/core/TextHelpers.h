#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/TNString.h"

// Small text and number helpers used across the program. Texts are Windows-1250 bytes.

// The decimal number formed by the text's digits, every other byte ignored ("12 a3" is 123,
// "" is 0). A number too large for 32 bits stays at INT32_MAX.
int32_t digitsValue(std::string_view text);

// Money is an integer number of hellers (hundredths of a crown).
struct Money {
    int32_t crowns = 0;
    int32_t hellers = 0;
};

// crowns * 100 + hellers; an amount beyond 32 bits stays at the nearest limit.
int32_t joinMoney(int32_t crowns, int32_t hellers);
// The data files keep amounts in two bytes: 0 to 655,35 Kč.
inline constexpr int32_t kMaxStoredMoney = 0xFFFF;
inline bool moneyFits(int32_t amount) { return amount >= 0 && amount <= kMaxStoredMoney; }
// The exact inverse of joinMoney for every amount it can give.
Money splitMoney(int32_t amount);

// A-Z a-z 0-9 and the bytes in `kept` stay, every other byte becomes %XX (upper-case hex).
std::string percentEncoded(std::string_view text, std::string_view kept);

// As a form value: space becomes '+', A-Z a-z 0-9 stay, every other byte becomes %XX.
TNString urlEncode(std::string_view text);

// & < > " as entities, for a text inside HTML or XML; a line break becomes lineBreak.
std::string markupEscaped(std::string_view text, std::string_view lineBreak = "\n");

// Replaces the Czech accented letters by their base letters; other bytes stay.
void stripDiacritics(TNString& text);

// True when the text holds a byte that is not among the allowed ones.
bool hasForeignCharacter(std::string_view text, std::string_view allowed);

// The texts one after another, as messages are put together.
TNString concat(std::initializer_list<std::string_view> parts);
