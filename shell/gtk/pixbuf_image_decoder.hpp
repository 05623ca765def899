// Encoded images (PNG, JPEG, ICO and whatever else gdk-pixbuf's loaders
// know) decoded into straight RGBA.
#pragma once

#include "shell/core/image_decoder.hpp"

namespace shell::gtk {

class PixbufImageDecoder final : public ImageDecoder {
 public:
  [[nodiscard]] Result<RgbaImage> decode(std::span<const std::uint8_t> encoded) const override;
};

}  // namespace shell::gtk
