// Decodes a PNG image that is 8-bit RGBA and not interlaced, the only form
// the application icon's images take.
#pragma once

#include <cstdint>
#include <span>

#include "shell/core/result.hpp"
#include "shell/core/rgba_image.hpp"

namespace larchmoss::icons {

// Straight alpha, rows top to bottom. Any other bit depth, colour type or
// interlace method is an error rather than a conversion: the build should
// stop, not guess.
shell::Result<shell::RgbaImage> decode_rgba_png(std::span<const std::uint8_t> png);

}  // namespace larchmoss::icons
