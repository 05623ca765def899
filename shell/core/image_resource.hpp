// An image the page holds by resource id: owned straight-RGBA pixels.
#pragma once

#include <cstdint>
#include <utility>

#include "shell/core/json.hpp"
#include "shell/core/resource_table.hpp"
#include "shell/core/rgba_image.hpp"

namespace shell {

class ImageResource final : public Resource {
 public:
  explicit ImageResource(RgbaImage image) : image_(std::move(image)) {}
  [[nodiscard]] const RgbaImage& image() const { return image_; }

 private:
  RgbaImage image_;
};

// Files the image in the table; the answer is what the page builds its
// `Image` from: the resource id.
Json add_image(ResourceTable& resources, RgbaImage image);

}  // namespace shell
