// Wraps the generated pixel constant in the image view the shell takes.
#include "icons/default_window_icon.hpp"

#include "icons/default_window_icon_pixels.hpp"

namespace larchmoss::icons {

shell::RgbaImageView default_window_icon() {
  return {.pixels = kDefaultWindowIconPixels, .width = kDefaultWindowIconSide, .height = kDefaultWindowIconSide};
}

}  // namespace larchmoss::icons
