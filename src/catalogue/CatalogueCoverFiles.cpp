/*
 * Finds out whether a picture file is still named by a catalogue and copies the pictures of its
 * records between covers folders. Both copying directions go through copyCoverFiles and differ in
 * the source, the target and what happens to a file already there. The record being edited counts
 * in coverFileInUse, but its covers are not copied.
 */
#include "catalogue/CatalogueCoverFiles.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "catalogue/CoversFolder.h"
#include "core/FileHelpers.h"

namespace {

bool namesFile(const RecordView& record, const TNString& soubor) {
    const std::vector<TNString> files = record.coverFiles();
    return std::ranges::find(files, soubor) != files.end();
}

// A target folder that does not exist yet gives false, so the copying goes ahead and creates it.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

}  // namespace

bool coverFileInUse(const TNMediaList& catalogue, const TNString& soubor) {
    return namesFile(catalogue.workingRecord, soubor) || coverFileNamedByARecord(catalogue, soubor);
}

bool coverFileNamedByARecord(const TNMediaList& catalogue, const TNString& soubor) {
    for (int32_t r = 0; r < catalogue.count(); ++r)
        if (namesFile(catalogue.view(r), soubor)) return true;
    return false;
}

bool copyCoverFiles(const TNMediaList& catalogue, const std::filesystem::path& from, const std::filesystem::path& to,
                    ExistingCoverFile existing) {
    if (sameFolder(from, to)) return true;
    bool allCopied = true;
    std::set<std::string, std::less<>> done;  // duplicated records share files
    for (int32_t r = 0; r < catalogue.count(); ++r) {
        for (const TNString& soubor : catalogue.view(r).coverFiles()) {
            const std::optional<std::filesystem::path> source = coverFile(from, soubor);
            const std::optional<std::filesystem::path> target = coverFile(to, soubor);
            // Each name is handled once, even if its copy failed: two records naming "a.jpg" cause
            // one attempt. A missing source is skipped without making the result false.
            if (!source || !target || !done.insert(std::string(soubor.view())).second || !fileExists(*source)) continue;
            if (existing == ExistingCoverFile::Keep && fileExists(*target)) continue;
            // allCopied stands last so that an earlier failure does not stop the later copies. If
            // the first of three files fails, the other two are still copied and the result is
            // false.
            allCopied = makeFolderPath(to) && copyFile(*source, *target) && allCopied;
        }
    }
    return allCopied;
}

bool copyCoverFilesTo(const TNMediaList& catalogue, const std::filesystem::path& coversFolder,
                      const TNString& otherCataloguePath) {
    return copyCoverFiles(catalogue, coversFolder, coversFolderOf(otherCataloguePath, catalogue.fileName),
                          ExistingCoverFile::Keep);
}

bool copyCoverFilesFrom(const TNMediaList& catalogue, const std::filesystem::path& coversFolder,
                        const TNString& otherCataloguePath) {
    // Here the backup's picture wins over a file of the same name, the reverse of
    // copyCoverFilesTo.
    return copyCoverFiles(catalogue, coversFolderOf(otherCataloguePath, catalogue.fileName), coversFolder,
                          ExistingCoverFile::Replace);
}
