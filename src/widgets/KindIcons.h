#pragma once

#include <QPixmap>
#include <cstdint>

// The 16x16 icon of a record kind (1 audio, 2 video, 3 book); null for any other kind.
// Drawn once and shared.
const QPixmap& kindIcon(int32_t typ);
