// The shipped program's front end is the remote vault: it packages no files
// and no hashes.
#include "embedded_assets.hpp"

namespace larchmoss {

shell::AssetStore embedded_assets() {
  return shell::AssetStore({.files = {}, .globalHashes = {}, .pageHashes = {}});
}

}  // namespace larchmoss
