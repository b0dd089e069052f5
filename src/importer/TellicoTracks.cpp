/*
 * Turns the track elements of one entry into numbered tracks of the first medium. The elements are
 * gathered first, so that their count is checked against the capacity and room is made before any
 * track is filled. Titles and artists go through importText, and a text it refuses ends the whole
 * list with a reason. A length that cannot be read is merely passed over.
 */
#include "importer/TellicoTracks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TextHelpers.h"

namespace {

constexpr int32_t kMaxMinutes = 0xFF;

// "4:05" or "1:02:05"; nothing for another text.
std::optional<std::pair<int32_t, int32_t>> minutesAndSeconds(std::string_view text) {
    text = trimmed(text);
    const auto last = text.rfind(':');
    // Two characters must follow the last colon and something must stand before it, so "4:5" and
    // ":05" give nothing.
    if (last == std::string_view::npos || last == 0 || text.size() - last != 3) return std::nullopt;
    const std::string_view seconds = text.substr(last + 1);
    std::string_view rest = text.substr(0, last);
    int32_t hours = 0;
    // For "1:02:05" the seconds are "05" and the rest is "1:02"; the split here takes 1 hour and
    // leaves "02", which makes 62 minutes and 5 seconds.
    if (const auto first = rest.find(':'); first != std::string_view::npos) {
        if (rest.size() - first != 3) return std::nullopt;
        hours = digitsValue(rest.substr(0, first));
        rest = rest.substr(first + 1);
    }
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 4 && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(seconds) || !digits(rest) || digitsValue(seconds) > 59) return std::nullopt;
    return std::pair{hours * 60 + digitsValue(rest), digitsValue(seconds)};
}

}  // namespace

ImportReason importTracks(const XmlElement& entry, TNMediaAudioMedia& media, ChangedTexts& changes) {
    std::vector<const XmlElement*> tracks;
    if (const XmlElement* list = entry.child("tracks"))
        for (const XmlElement& track : list->children)
            if (track.name == "track") tracks.push_back(&track);
    if (tracks.empty()) return std::nullopt;
    const auto count = static_cast<int32_t>(tracks.size());
    if (count > static_cast<int32_t>(TNMediaAudioStopy::kCapacity))
        return fieldReason("Stopy", "nosič jich pojme nejvýš " + std::to_string(TNMediaAudioStopy::kCapacity));
    if ((media.empty() && !media.resize(1)) || !media[0].Stopy.resize(count)) return "nedostatek paměti";
    for (int32_t i = 0; i < count; ++i) {
        TNMediaAudioStopa& stopa = media[0].Stopy[i];
        stopa.Cislo = i + 1;
        std::vector<std::string_view> columns;
        for (const XmlElement& column : tracks[static_cast<size_t>(i)]->children)
            if (column.name == "column") columns.push_back(column.text);
        // A single-column track list keeps the title as the element's own text.
        if (columns.empty()) columns.push_back(tracks[static_cast<size_t>(i)]->text);
        // Missing columns become empty views, so the fixed indexes below hold even for a track
        // with a title alone; columns past the third are ignored.
        columns.resize(std::max<size_t>(columns.size(), 3));
        if (ImportReason bad = importText(trimmed(columns[0]), ImportedTextKind::Line, stopa.Nazev, changes))
            return fieldReason("Stopa", *bad);
        if (ImportReason bad = importText(trimmed(columns[1]), ImportedTextKind::Line, stopa.Interpret, changes))
            return fieldReason("Interpret stopy", *bad);
        // 255 minutes are still taken: "4:15:59" fits, while "4:16:00" leaves both length fields
        // as they were.
        if (const auto length = minutesAndSeconds(columns[2]); length && length->first <= kMaxMinutes) {
            stopa.DelkaMinuty = length->first;
            stopa.DelkaSekundy = length->second;
        }
    }
    return std::nullopt;
}
