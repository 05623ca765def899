// The image every window created without an icon of its own receives: the
// 32 x 32 image of the application icon.
#pragma once

#include "shell/core/rgba_image.hpp"

namespace larchmoss::icons {

// A view of read-only pixels compiled into the program; nothing is decoded
// or copied, and the view stays valid for the life of the process.
shell::RgbaImageView default_window_icon();

}  // namespace larchmoss::icons
