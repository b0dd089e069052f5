/*
 * Turns decoded covers and the placeholder file into Qt images.
 */
#include "widgets/CoverImage.h"

QImage toQImage(const CoverPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    // The rows are packed: 5 pixels take 15 bytes, where QImage would by default assume 16.
    const QImage view(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
    return view.copy();
}

QPixmap loadPlaceholderCover(const std::filesystem::path& programFolder) {
    return QPixmap(QString::fromStdU16String((programFolder / "neni.bmp").u16string()));
}
