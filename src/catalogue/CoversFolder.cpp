/*
 * Derives the covers folder from a catalogue's path and turns a cover's stored file name into a
 * path inside it. Catalogue text becomes a path through fromCatalogueText, so the encoding is
 * changed in one place. viewableCoverFile builds on coverFile and adds checks of the file itself.
 */
#include "catalogue/CoversFolder.h"

#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <system_error>

#include "core/Cp1250.h"

namespace {

std::filesystem::path fromCatalogueText(const TNString& text) { return std::filesystem::path(cp1250::toUtf8(text)); }

bool hasJpegName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".jpg" || extension == ".jpeg";
}

bool startsAsJpeg(const std::filesystem::path& file) {
    static constexpr std::array<char, 3> kStartOfImage = {'\xFF', '\xD8', '\xFF'};
    std::array<char, 3> start{};
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened or has fewer than three bytes fails the read and does not count
    // as a JPEG.
    return in.read(start.data(), start.size()) && start == kStartOfImage;
}

std::string folderName(const TNString& catalogueFile) {
    // "/data/Filmy.kat" gives "obaly_Filmy.kat"; an empty path gives just "obaly_".
    return "obaly_" + fromCatalogueText(catalogueFile).filename().string();
}

}  // namespace

std::filesystem::path coversFolder(const TNString& catalogueFile, const std::filesystem::path& dataFolder,
                                   bool portable) {
    const bool besideCatalogue = !portable && !catalogueFile.empty();
    const auto base = besideCatalogue ? fromCatalogueText(catalogueFile).parent_path() : dataFolder;
    return base / folderName(catalogueFile);
}

std::filesystem::path coversFolderOf(const TNString& otherCataloguePath, const TNString& catalogueFile) {
    return fromCatalogueText(otherCataloguePath).parent_path() / folderName(catalogueFile);
}

std::optional<std::filesystem::path> coverFile(const std::filesystem::path& folder, const TNString& soubor) {
    const std::string_view name = soubor.view();
    // The explicit length 3 keeps the zero byte in the search set; without it the literal would
    // end after the backslash.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos)
        return std::nullopt;
    return folder / fromCatalogueText(soubor);
}

std::optional<std::filesystem::path> viewableCoverFile(const std::filesystem::path& folder, const TNString& soubor) {
    const std::optional<std::filesystem::path> file = coverFile(folder, soubor);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is not a regular file here. The file is
    // opened only after its type and name have passed.
    if (!file || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, ec)) || !hasJpegName(*file) ||
        !startsAsJpeg(*file))
        return std::nullopt;
    return file;
}
