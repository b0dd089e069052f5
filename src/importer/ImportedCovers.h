#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaObaly.h"
#include "core/Clock.h"
#include "core/FileOps.h"

// Pictures of imported records, written into the catalogue's covers folder as they come, each
// with its thumbnail. Until kept, the files are removed again when the writer goes, so a
// stopped or refused import leaves no picture behind.
class ImportedCovers {
public:
    ImportedCovers(std::filesystem::path folder, const Clock& clock, FileOps& ops = systemFileOps());
    ~ImportedCovers();
    ImportedCovers(const ImportedCovers&) = delete;
    ImportedCovers& operator=(const ImportedCovers&) = delete;

    // A JPEG picture into the cover as "img<number>.jpg"; false (cover untouched, no file
    // left) for anything that is not a usable JPEG or cannot be written.
    bool put(TNMediaObal& cover, std::string_view picture);
    void keep() { written_.clear(); }
    int32_t count() const { return static_cast<int32_t>(written_.size()); }

private:
    std::filesystem::path folder_;
    FileOps& ops_;
    int64_t nextNumber_;
    std::vector<std::filesystem::path> written_;
};
