/*
 * Turns the names other programs give to media and book bindings into our numbers. Both lookups
 * fold the name and need an exact match with a table entry, so entries must be written in folded
 * form.
 */
#include "importer/ImportedMedium.h"

#include "importer/ImportFields.h"

namespace {

struct Named {
    std::string_view folded;
    int32_t value;
};

constexpr Named kMedia[] = {
    {"compact disc", 1},
    {"cd", 1},
    {"cdr", 1},
    {"mp3 cd", 2},
    {"vcd", 3},
    {"video cd", 3},
    {"dvd", 4},
    {"dvd-video", 4},
    {"blu-ray", 6},
    {"bluray", 6},
    {"blu-ray disc", 6},
    {"hd dvd", 7},
    {"hd-dvd", 7},
    {"minidisc", 8},
    {"minidisk", 8},
    {"vhs", 10},
    {"8mm", 10},
    {"cassette", 11},
    {"kazeta", 11},
    {"audio kazeta", 11},
    {"vinyl", 12},
    {"lp", 12},
    {"gramofonova deska", 12},
};

constexpr Named kCovers[] = {
    {"hardcover", 1},       {"hardback", 1},        {"vazana", 1},    {"pevna", 1},     {"tvrda", 1},
    {"tvrde", 1},           {"library binding", 1}, {"paperback", 2}, {"softcover", 2}, {"mass market paperback", 2},
    {"trade paperback", 2}, {"brozovana", 2},       {"mekka", 2},     {"mekke", 2},
};

int32_t lookUp(std::string_view folded, const Named* first, const Named* last) {
    for (; first != last; ++first)
        if (folded == first->folded) return first->value;
    return 0;
}

}  // namespace

int32_t mediumTypeOf(std::string_view name) {
    // Discogs writes the count first and the descriptions after the medium: "2xVinyl, LP".
    std::string folded = foldedName(name.substr(0, name.find(',')));
    const auto digits = folded.find_first_not_of("0123456789");
    // "2xVinyl, LP" has become "2xvinyl" here; dropping the count and the x leaves "vinyl", which
    // is 12. "8mm" keeps its digit, as no x follows it. The trimming below serves "2x CD".
    if (digits != std::string::npos && digits > 0 && folded[digits] == 'x') folded.erase(0, digits + 1);
    return lookUp(trimmed(folded), std::begin(kMedia), std::end(kMedia));
}

// The whole text must match; unlike above, nothing after a comma is cut off.
int32_t bookCoversOf(std::string_view binding) {
    return lookUp(foldedName(binding), std::begin(kCovers), std::end(kCovers));
}
