// Writes a decoded image as the C++ definition of the default window icon's
// pixel constant.
#pragma once

#include <string>

#include "icons/embed/png_rgba_decoder.hpp"

namespace larchmoss::icons {

// A complete source file defining kDefaultWindowIconPixels (declared in
// icons/default_window_icon_pixels.hpp). `origin` names the file the image
// came from, for the reader of the generated source.
std::string pixels_source(const shell::RgbaImage& image, const std::string& origin);

}  // namespace larchmoss::icons
