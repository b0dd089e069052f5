#pragma once

#include <optional>
#include <string>
#include <string_view>

// The catalogue keeps JPEG pictures only. A JPEG is taken as it is; a PNG, GIF, WebP or BMP
// becomes a JPEG of the same pixels (transparency on white). Nothing for other or damaged data,
// or a picture of more pixels than a cover may have.
std::optional<std::string> pictureAsJpeg(std::string_view picture);
