/*
 * Turns a cover's stored thumbnail into a decoded picture for drawing and remembers the result.
 * Both ways of remembering share built, which works on one slot: the free functions use the slots
 * inside the cover, while ListCoverPictures keeps slots of its own, keyed by the thumbnail's hash.
 * The slots inside a cover change even through a const reference.
 */
#include "catalogue/CoverPictures.h"

#include <functional>
#include <new>
#include <span>
#include <string_view>

#include "catalogue/CoverMessages.h"
#include "catalogue/FitPicture.h"

namespace {

std::shared_ptr<const CoverPicture> built(BuiltCoverPicture& slot, const TNString& nahled, int side,
                                          Platform& platform) {
    if (nahled.empty()) {
        slot = {};
        return nullptr;
    }
    const size_t hash = std::hash<std::string_view>{}(nahled.view());
    if (slot.tried && slot.thumbnailHash == hash) return slot.picture;
    // Marked as tried before decoding, so a failure is remembered too and the next drawing returns
    // the null picture silently.
    slot = {true, hash, nullptr};
    std::optional<CoverPicture> picture =
        decodeFitted(std::span(nahled.bytes(), static_cast<size_t>(nahled.length())), side);
    if (!picture) {
        reportNotJpeg(platform);
        return nullptr;
    }
    try {
        slot.picture = std::make_shared<const CoverPicture>(std::move(*picture));
    } catch (const std::bad_alloc&) {
        // Lack of memory here says nothing about the thumbnail, so the next drawing tries again.
        slot.tried = false;
    }
    return slot.picture;
}

}  // namespace

std::shared_ptr<const CoverPicture> previewPicture(const TNMediaObal& cover, Platform& platform) {
    return built(cover.pictures.preview, cover.Nahled, kPreviewSide, platform);
}

std::shared_ptr<const CoverPicture> listPicture(const TNMediaObal& cover, Platform& platform) {
    return built(cover.pictures.list, cover.Nahled, kListSide, platform);
}

std::shared_ptr<const CoverPicture> ListCoverPictures::listPicture(const TNMediaObal& cover, Platform& platform) {
    if (cover.Nahled.empty()) return nullptr;
    // At 512 entries the whole map is dropped rather than single ones; pictures already handed out
    // live on through their shared pointers.
    if (built_.size() >= kKept) built_.clear();
    return built(built_[std::hash<std::string_view>{}(cover.Nahled.view())], cover.Nahled, kListSide, platform);
}

void releasePictures(const TNMediaObal& cover) { cover.pictures = {}; }
