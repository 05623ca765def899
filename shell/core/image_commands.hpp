// The `image` module: images the page makes from pixels, encoded bytes or a
// file, and reads back. Images live in the application's resource table and
// are answered by their resource id; `rgba` answers raw bytes.
#pragma once

#include <cstddef>
#include <memory>

#include "shell/core/image_decoder.hpp"
#include "shell/core/module.hpp"
#include "shell/core/resource_table.hpp"

namespace shell {

// Larger image files are refused before they are read.
inline constexpr std::size_t kMaxImageFileBytes = std::size_t{32} << 20U;

std::unique_ptr<Module> make_image_module(ResourceTable& resources, const ImageDecoder& decoder);

}  // namespace shell
