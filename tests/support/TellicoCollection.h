/*
 * Makes up video entries, renders them as the XML of a Tellico collection and packs named texts
 * into a zip file. The three steps are separate: a caller takes entries from videoEntries(), may
 * change them, passes them to videoXml(), and gives writeZip() a map from member name to content.
 * Nothing is random; an entry depends on its index alone, so a longer collection begins with the
 * same entries as a shorter one.
 */
#pragma once

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/TextHelpers.h"

// Tellico video collections made up for tests and benchmarks: what each entry holds, its
// tellico.xml and the zipped .tc file.
namespace tellico_collection {

struct CastMember {
    std::string actor, role;
};

// Empty texts and lists are left out of the XML, as is a rating of 0. The year and the running
// time are written even when they are 0.
struct VideoEntry {
    std::string title;
    int year = 0;
    std::vector<std::string> directors, genres, nationalities, keywords;
    std::vector<CastMember> cast;
    int runningTime = 0;
    std::string medium;
    std::string comments;  // Tellico's form: lines joined by <br/>
    std::string plot;
    int rating = 0;     // 0: none
    // videoEntries() leaves this empty; a caller that wants a cover sets it.
    std::string cover;  // image id, or empty
};

// The count must not be negative, as it is cast to an unsigned size. One title holds an ampersand
// and a less-than sign, so that escaping gets exercised.
inline std::vector<VideoEntry> videoEntries(int count) {
    static const std::vector<std::string> titles = {
        "Pelíšky", "Kolja", "Vesničko má středisková", "Tom & Jerry <3", "Amélie z Montmartru", "Obecná škola"};
    static const std::vector<std::string> people = {"Jan Hřebejk", "Jiří Menzel", "Jan Svěrák", "Věra Chytilová",
                                                    "Jean-Pierre Jeunet"};
    static const std::vector<std::string> genres = {"Komedie", "Drama", "Road movie", "Krimi", "Rodinný"};
    static const std::vector<std::string> countries = {"Česko", "Francie", "Slovensko"};
    static const std::vector<std::string> media = {"DVD", "Blu-ray", "VHS", "LaserDisc"};
    std::vector<VideoEntry> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        VideoEntry& e = entries[static_cast<size_t>(i)];
        // Walks a list in a circle: for i = 4 and step 2 in a list of five, (4 + 2) % 5 picks
        // index 1.
        const auto pick = [i](const std::vector<std::string>& from, int step) {
            return from[static_cast<size_t>((i + step) % static_cast<int>(from.size()))];
        };
        e.title = pick(titles, 0) + " " + std::to_string(i + 1);
        e.year = 1950 + i % 70;
        e.directors = {pick(people, 0)};
        // The second value uses another step than the first and so never repeats it. Entry 0 meets
        // this condition and the two like it, and has two directors, genres and nationalities.
        if (i % 5 == 0) e.directors.push_back(pick(people, 2));
        e.genres = {pick(genres, 0)};
        if (i % 3 == 0) e.genres.push_back(pick(genres, 1));
        e.nationalities = {pick(countries, 0)};
        if (i % 7 == 0) e.nationalities.push_back(pick(countries, 1));
        if (i % 4 == 1) e.keywords = {"oblíbené", "léto " + std::to_string(i % 3)};
        // Casts of 0 to 3 members. Steps start at 1, so the first actor differs from the first
        // director.
        for (int c = 0; c < i % 4; ++c) e.cast.push_back({pick(people, c + 1), "Role č. " + std::to_string(c + 1)});
        e.runningTime = 75 + i % 90;
        e.medium = pick(media, 0);
        e.comments = i % 2 ? "Koupeno v Praze<br/>druhý řádek" : "";
        e.plot = "Děj filmu " + std::to_string(i + 1) + ".";
        // Ratings run from 0 to 5; entries 0, 6, 12 and so on have none.
        e.rating = i % 6;
    }
    return entries;
}

// An empty list writes nothing at all, not even the outer element. Both element names are passed
// in because some plurals, such as "nationalitys", are irregular. The names go out unescaped, the
// values escaped.
inline void values(std::string& xml, const char* plural, const char* single, const std::vector<std::string>& list) {
    if (list.empty()) return;
    xml += std::string("<") + plural + ">";
    for (const std::string& v : list) xml += std::string("<") + single + ">" + markupEscaped(v) + "</" + single + ">";
    xml += std::string("</") + plural + ">";
}

inline void value(std::string& xml, const char* name, const std::string& v) {
    if (!v.empty()) xml += std::string("<") + name + ">" + markupEscaped(v) + "</" + name + ">";
}

// collectionType changes only the type attribute; the entries keep their video fields.
inline std::string videoXml(const std::vector<VideoEntry>& entries, int collectionType = 3) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE tellico PUBLIC \"-//Robby Stephenson/DTD Tellico V11.0//EN\" "
        "\"http://periapsis.org/tellico/dtd/v11/tellico.dtd\">\n"
        "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
        "<collection title=\"Filmy\" type=\"" +
        std::to_string(collectionType) + "\">\n<fields><field name=\"_default\"/></fields>\n";
    // Numbering from 1 matches the number that ends the titles from videoEntries(): index 0 has id
    // 1.
    int id = 1;
    for (const VideoEntry& e : entries) {
        xml += "<entry id=\"" + std::to_string(id++) + "\">";
        value(xml, "title", e.title);
        value(xml, "medium", e.medium);
        value(xml, "year", std::to_string(e.year));
        values(xml, "genres", "genre", e.genres);
        values(xml, "nationalitys", "nationality", e.nationalities);
        values(xml, "directors", "director", e.directors);
        // Cast members need a loop of their own, since each holds two columns told apart by
        // position: actor, then role. An empty role still gets its column.
        if (!e.cast.empty()) {
            xml += "<casts>";
            for (const CastMember& c : e.cast)
                xml += "<cast><column>" + markupEscaped(c.actor) + "</column><column>" + markupEscaped(c.role) +
                       "</column></cast>";
            xml += "</casts>";
        }
        value(xml, "running-time", std::to_string(e.runningTime));
        value(xml, "plot", e.plot);
        // Needs its own test, because value() skips only empty text and "0" is not empty.
        if (e.rating) value(xml, "rating", std::to_string(e.rating));
        value(xml, "comments", e.comments);
        values(xml, "keywords", "keyword", e.keywords);
        value(xml, "cover", e.cover);
        xml += "</entry>\n";
    }
    xml += "</collection>\n</tellico>\n";
    return xml;
}

// A zip of the named members (the names as given, ".." and all); false when it cannot be written.
inline bool writeZip(const std::filesystem::path& path, const std::map<std::string, std::string>& members) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    for (const auto& [name, content] : members) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it as late as
        // zip_close(), so the contents must stay alive and unchanged until then; the map held by
        // reference sees to that.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over a source only when adding succeeds, so a refused one is freed
            // here. zip_discard() then drops the archive without writing it.
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    // The members are compressed and written only now, so a failure to write shows up here.
    return zip_close(zip) == 0;
}

}  // namespace tellico_collection
