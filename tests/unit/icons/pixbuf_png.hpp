// Decodes a PNG with gdk-pixbuf, a decoder that owes nothing to our build
// tool, so the tests can check the tool's output against it.
#pragma once

#include <cstdint>
#include <span>

#include "shell/core/result.hpp"
#include "shell/core/rgba_image.hpp"

namespace larchmoss::icons::test {

// Straight-alpha RGBA rows, top to bottom, without row padding.
shell::Result<shell::RgbaImage> decode_with_pixbuf(std::span<const std::uint8_t> png);

}  // namespace larchmoss::icons::test
