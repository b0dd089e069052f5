#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/TNMediaObaly.h"
#include "core/Clock.h"
#include "core/FileOps.h"
#include "core/TNString.h"
#include "importer/ImportedValues.h"

// How much one import may write into the covers folder.
struct CoverLimits {
    uint64_t newBytes = uint64_t{1} << 30;     // all new pictures together
    uint64_t spareBytes = uint64_t{64} << 20;  // left free on the disk for saving the catalogue
};

// The free bytes of the disk holding the folder; nothing when that cannot be told.
using FreeSpace = std::function<std::optional<uint64_t>(const std::filesystem::path& folder)>;
std::optional<uint64_t> diskFreeSpace(const std::filesystem::path& folder);

// Pictures of imported records, written into the catalogue's covers folder as they come, each
// with its thumbnail. The same picture is written once and its file shared by every record
// naming it, as duplicated records share theirs. Until kept, the files are removed again when
// the writer goes, so a stopped or refused import leaves no picture behind.
class ImportedCovers {
public:
    ImportedCovers(std::filesystem::path folder, const Clock& clock, FileOps& ops = systemFileOps(),
                   CoverLimits limits = {}, FreeSpace freeSpace = diskFreeSpace);
    ~ImportedCovers();
    ImportedCovers(const ImportedCovers&) = delete;
    ImportedCovers& operator=(const ImportedCovers&) = delete;

    // A picture (JPEG, or PNG, GIF, WebP or BMP made a JPEG) into the cover as "img<number>.jpg". When it cannot be,
    // the reason (Czech, UTF-8, naming the limit that stopped it); the cover is then untouched and no file left.
    ImportReason put(TNMediaObal& cover, std::string_view picture);
    void keep() { written_.clear(); }
    int32_t count() const { return static_cast<int32_t>(written_.size()); }

private:
    struct Stored {
        TNString soubor;
        TNString nahled;
    };
    ImportReason write(std::string_view picture, const std::vector<uint8_t>& thumbnail, Stored& stored);
    static ImportReason share(const Stored& stored, TNMediaObal& cover);

    std::filesystem::path folder_;
    FileOps& ops_;
    CoverLimits limits_;
    FreeSpace freeSpace_;
    int64_t nextNumber_;
    uint64_t newBytes_ = 0;
    std::map<std::string, Stored> byDigest_;  // the pictures written, by their SHA-256
    std::vector<std::filesystem::path> written_;
};
