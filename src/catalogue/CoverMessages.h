#pragma once

#include "core/TNString.h"
#include "core/platform/Platform.h"

// What the user is told when a cover picture cannot be used.

void reportMissingCoverFile(Platform& platform, const TNString& soubor);
// Titled "CHYBA" without an icon, as the picture loader has always shown it.
void reportNotJpeg(Platform& platform);
void reportNoMemoryForCover(Platform& platform);
