#pragma once

#include <memory>
#include <unordered_map>

#include "catalogue/CoverPicture.h"
#include "catalogue/TNMediaObaly.h"
#include "core/platform/Platform.h"

inline constexpr int kPreviewSide = 135;  // preview panel and cover editor
inline constexpr int kListSide = 40;      // the main list's cover column

// The cover's thumbnail scaled to fit the side, built on first use and kept with the cover
// until its thumbnail changes, so drawing decodes each thumbnail once. Null when the cover
// has no thumbnail, or when the thumbnail is not a readable JPEG: the user is told once, and
// drawing the same thumbnail again stays silent.
std::shared_ptr<const CoverPicture> previewPicture(const TNMediaObal& cover, Platform& platform);
std::shared_ptr<const CoverPicture> listPicture(const TNMediaObal& cover, Platform& platform);

// List pictures of covers that are read afresh for each drawing (records kept as their stored
// bytes), remembered by their thumbnails; a screenful of the list draws a few dozen.
class ListCoverPictures {
public:
    std::shared_ptr<const CoverPicture> listPicture(const TNMediaObal& cover, Platform& platform);

private:
    static constexpr size_t kKept = 512;
    std::unordered_map<size_t, BuiltCoverPicture> built_;  // by the thumbnail's hash
};

// Releases the built pictures; they are built again when next needed.
void releasePictures(const TNMediaObal& cover);
