#pragma once

#include <QImage>

#include "catalogue/CoverPicture.h"

// A decoded cover as Qt draws it; the pixels are copied, so the picture may go away.
QImage toQImage(const CoverPicture& picture);
