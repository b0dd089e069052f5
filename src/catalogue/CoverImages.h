#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/TNMediaObaly.h"
#include "core/Clock.h"
#include "core/TNString.h"
#include "core/platform/Platform.h"

inline constexpr int kThumbnailSide = 135;
inline constexpr int kThumbnailQuality = 80;

// Whether some cover still names a picture file. Duplicated records share their covers'
// files, and the catalogue's record keeps naming the file while the editor's working copy
// drops it, so a file is deleted only when no cover names it any more.
using CoverFileInUse = std::function<bool(const TNString& soubor)>;

// The full pictures in one covers folder (see CoversFolder.h): loading a picture into a
// cover, making its thumbnail, removing a cover with its file. The user is told of failures.
class CoverImages {
public:
    CoverImages(std::filesystem::path folder, const Clock& clock, Platform& platform);

    const std::filesystem::path& folder() const { return folder_; }

    // Copies the file into the folder as "img<seconds>.jpg" (the next free number when that
    // name is taken) and makes the thumbnail. On failure the cover is left without a picture
    // (Soubor and Nahled empty), no copy stays behind, and the result is false.
    bool loadPicture(TNMediaObal& cover, const std::filesystem::path& source) const;

    // Rebuilds Nahled from the cover's file: `side` pixels on the longer side, JPEG quality
    // 80. On failure Nahled stays as it was.
    bool makeThumbnail(TNMediaObal& cover, int side = kThumbnailSide) const;

    // Removes the cover from the list, then deletes its file unless inUse says another cover
    // still names it. False for an index outside the list.
    bool removeCover(TNMediaObaly& covers, int32_t index, const CoverFileInUse& inUse) const;

    // Deletes the named file from the folder unless inUse says a cover still names it.
    void deleteUnusedFile(const TNString& soubor, const CoverFileInUse& inUse) const;

private:
    struct Reserved {
        std::string name;
        std::filesystem::path file;
    };
    std::optional<Reserved> reserveFileName() const;

    std::filesystem::path folder_;
    const Clock& clock_;
    Platform& platform_;
};
