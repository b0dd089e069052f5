/*
 * Collects the names of picture files that editing may leave without a record and offers them for
 * deletion at the end. Whether a file is still named is asked of the catalogue only in finished(),
 * which must therefore run after a save has reached the catalogue.
 */
#include "editor/CoverFileSession.h"

#include <algorithm>

#include "catalogue/CatalogueCoverFiles.h"
#include "catalogue/CoverPictures.h"

CoverFileSession::CoverFileSession(const TNMediaList& catalogue, CoverImages images)
    : catalogue_(catalogue), images_(std::move(images)) {}

void CoverFileSession::opened(const TNMediaObaly& covers) {
    for (int32_t i = 0; i < covers.count(); ++i)
        if (!covers[i].Soubor.empty()) files_.push_back(covers[i].Soubor);
}

bool CoverFileSession::load(TNMediaObal& cover, const std::filesystem::path& source) {
    // Loading into a temporary keeps the cover's own picture intact until success is certain.
    TNMediaObal loaded;
    if (!images_.loadPicture(loaded, source)) return false;
    files_.push_back(loaded.Soubor);
    cover.Soubor = std::move(loaded.Soubor);
    cover.Nahled = std::move(loaded.Nahled);
    releasePictures(cover);
    return true;
}

void CoverFileSession::finished() {
    // unique() removes only neighbouring duplicates, so equal names are first sorted together.
    std::sort(files_.begin(), files_.end(), [](const TNString& a, const TNString& b) { return a.view() < b.view(); });
    files_.erase(std::unique(files_.begin(), files_.end()), files_.end());
    for (const TNString& file : files_)
        images_.deleteUnusedFile(
            file, [this](const TNString& soubor) { return coverFileNamedByARecord(catalogue_, soubor); });
    files_.clear();
}
