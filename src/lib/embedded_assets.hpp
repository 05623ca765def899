// The packaged front-end files and content-security hashes of this build.
#pragma once

#include "shell/core/asset_store.hpp"

namespace larchmoss {

shell::AssetStore embedded_assets();

}  // namespace larchmoss
