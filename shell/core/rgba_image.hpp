// A borrowed straight-RGBA image: four bytes a pixel, rows top to bottom.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "result.hpp"

namespace shell {

struct RgbaImageView {
  std::span<const std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// An owned image in the same layout, as decoders and the page's images hold it.
struct RgbaImage {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  [[nodiscard]] RgbaImageView view() const { return {pixels, width, height}; }
};

// The checks every image passes before it becomes a native icon.
inline Status validate_rgba(const RgbaImageView& image) {
  if (image.width == 0 || image.height == 0) return Error{"icon has a width or height of 0"};
  if (image.pixels.size() % 4 != 0) return Error{"icon buffer length is not a multiple of 4"};
  if (image.pixels.size() / 4 != std::uint64_t{image.width} * image.height) {
    return Error{"icon pixel count does not match its width and height"};
  }
  return success();
}

}  // namespace shell
