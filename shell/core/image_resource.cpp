// Filing images in the resource table.
#include "shell/core/image_resource.hpp"

#include <memory>

namespace shell {

Json add_image(ResourceTable& resources, RgbaImage image) {
  return resources.add(std::make_shared<ImageResource>(std::move(image)));
}

}  // namespace shell
