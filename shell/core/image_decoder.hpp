// Decoding of encoded images (PNG, JPEG, ICO...) into straight RGBA pixels,
// done by the platform's image library.
#pragma once

#include <cstdint>
#include <span>

#include "shell/core/result.hpp"
#include "shell/core/rgba_image.hpp"

namespace shell {

class ImageDecoder {
 public:
  virtual ~ImageDecoder() = default;
  // Straight (not premultiplied) RGBA, rows top to bottom, no padding. An
  // error names what was wrong with the data.
  [[nodiscard]] virtual Result<RgbaImage> decode(std::span<const std::uint8_t> encoded) const = 0;
};

}  // namespace shell
