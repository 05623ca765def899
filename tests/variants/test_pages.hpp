// The local test pages, Brotli-compressed at build time as the asset store
// keeps its files.
#pragma once

#include <span>

#include "shell/core/asset_store.hpp"

namespace larchmoss::variants {

std::span<const shell::AssetFile> test_pages();

}  // namespace larchmoss::variants
