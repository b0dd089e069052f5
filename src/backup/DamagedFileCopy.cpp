/*
 * Copies a file into its own folder under a labelled, time-stamped name that is still free, and
 * words the result for the user. The name comes from copy_names::aside; numbers are added only
 * when that name is taken.
 */
#include "backup/DamagedFileCopy.h"

#include <string>
#include <system_error>

#include "backup/CopyNames.h"
#include "core/Cp1250.h"
#include "core/FileHelpers.h"
#include "core/PathText.h"

namespace damaged_file {

namespace {

constexpr int kMaxNumber = 99;

std::filesystem::path numbered(const std::filesystem::path& copy, int number) {
    // Number 1 is the plain name; 2 turns "filmy.poskozeno-20240501-1530.dtb" into
    // "filmy.poskozeno-20240501-1530-2.dtb".
    if (number < 2) return copy;
    std::filesystem::path name = copy.stem();
    name += "-" + std::to_string(number);
    name += copy.extension();
    return copy.parent_path() / name;
}

}  // namespace

std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, const LocalTime& now,
                                              std::string_view label) {
    const auto fileName = fromPath(file.filename());
    if (!fileName || fileName->empty()) return std::nullopt;
    const std::filesystem::path first = file.parent_path() / toPath(copy_names::aside(now, *fileName, label));
    std::error_code ec;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::filesystem::path copy = numbered(first, number);
        // A name that cannot be checked counts as taken, so nothing is written over a file that
        // may be there.
        if (std::filesystem::exists(copy, ec) || ec) continue;
        // A failed copy ends the search; further numbers are tried only for taken names.
        return copyFile(file, copy) ? std::optional(copy) : std::nullopt;
    }
    return std::nullopt;
}

TNString keepCopyAndTell(const std::filesystem::path& file, const LocalTime& now) {
    const auto copy = keepCopy(file, now);
    const auto copyText = copy ? fromPath(*copy) : std::nullopt;
    if (copyText)
        return TNString(std::string(cz("\n\nNezměněná kopie poškozeného souboru je uložena jako ").view()) +
                        std::string(copyText->view()));
    return cz(
        "\n\nKopii poškozeného souboru se nepodařilo uložit. Než databázi uložíte, zkopírujte si soubor "
        "jinam, jinak o jeho obsah můžete přijít.");
}

}  // namespace damaged_file
