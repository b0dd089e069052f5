/*
 * The whole count decides, not its last digit, so 22 takes many, as do negative counts.
 */
#include "core/CzechPlural.h"

const char* pluralForm(int64_t count, const CzechNoun& noun) {
    if (count == 1) return noun.one;
    return count >= 2 && count <= 4 ? noun.few : noun.many;
}

std::string countedNoun(int64_t count, const CzechNoun& noun) {
    return std::to_string(count) + " " + pluralForm(count, noun);
}
