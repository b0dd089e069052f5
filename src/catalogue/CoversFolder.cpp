#include "catalogue/CoversFolder.h"

#include <string>

#include "core/Cp1250.h"

namespace {

std::filesystem::path fromCatalogueText(const TNString& text) { return std::filesystem::path(cp1250::toUtf8(text)); }

std::string folderName(const TNString& catalogueFile) {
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
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != name.npos)
        return std::nullopt;
    return folder / fromCatalogueText(soubor);
}
