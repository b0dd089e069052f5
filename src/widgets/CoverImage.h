#pragma once

#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "catalogue/CoverPicture.h"

// A decoded cover as Qt draws it; the pixels are copied, so the picture may go away.
QImage toQImage(const CoverPicture& picture);

// The placeholder cover "neni.bmp" from the program folder; empty when the file is missing.
QPixmap loadPlaceholderCover(const std::filesystem::path& programFolder);
