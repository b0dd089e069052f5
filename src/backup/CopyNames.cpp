/*
 * Builds the names of safety copies from a local time and a file name, and recognises the
 * automatic ones again. Date and time fields are padded with zeros to a fixed width, which lets
 * names sort by time and lets the recogniser test fixed positions.
 */
#include "backup/CopyNames.h"

#include <cstdio>
#include <string>

#include "core/Cp1250.h"

namespace copy_names {

namespace {

// A field of the stamp; the calendar never gives more digits than the width, but a clock
// gone wrong must not overflow the buffer.
std::string digits(int value, int width) {
    // A value of 5 with width 2 gives "05". A negative value becomes a large unsigned number,
    // which still fits.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*u", width, static_cast<unsigned>(value));
    return buffer;
}

std::string date(const LocalTime& t) { return digits(t.year, 4) + digits(t.month, 2) + digits(t.day, 2); }
std::string time(const LocalTime& t) { return digits(t.hour, 2) + digits(t.minute, 2); }

}  // namespace

TNString oneOff(const LocalTime& when, const TNString& fileName) {
    return TNString(std::string(cz("Záloha ").view()) + digits(when.year, 4) + "-" + digits(when.month, 2) + "-" +
                    digits(when.day, 2) + " " + std::string(fileName.view()));
}

TNString automatic(const LocalTime& when, const TNString& fileName) {
    return TNString(date(when) + "_" + time(when) + "_" + std::string(fileName.view()));
}

bool isAutomaticCopyOf(const TNString& name, const TNString& fileName) {
    constexpr size_t kStamp = 14;  // "YYYYMMDD_HHMM_"
    const std::string_view n = name.view();
    // The length is compared first, so the loop below stays inside the name. Only the shape is
    // tested: "99999999_9999_" would pass as a stamp.
    if (n.size() != kStamp + fileName.view().size() || n.substr(kStamp) != fileName.view()) return false;
    for (size_t i = 0; i < kStamp; ++i) {
        const bool separator = i == 8 || i == 13;
        if (separator ? n[i] != '_' : (n[i] < '0' || n[i] > '9')) return false;
    }
    return true;
}

TNString aside(const LocalTime& when, const TNString& fileName, std::string_view label) {
    const std::string name(fileName.view());
    const size_t dot = name.rfind('.');
    // A leading dot starts no extension, so ".dtb" is all stem; "a.b.dtb" splits at its last dot.
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : "";
    return TNString(stem + "." + std::string(label) + "-" + date(when) + "-" + time(when) + extension);
}

}  // namespace copy_names
