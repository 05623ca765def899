// The shipped context with a packaged front end: the asset store holds the
// local test pages and the one window shows "index.html" from the internal
// origin. The window's label comes from the build (VARIANT_WINDOW_LABEL), so
// that the same pages can be shown in a window the grant does not name.
#include "src/lib/context_assembly.hpp"
#include "src/lib/context_builder.hpp"
#include "src/lib/embedded_assets.hpp"
#include "tests/variants/test_pages.hpp"

namespace larchmoss {

shell::AssetStore embedded_assets() {
  return shell::AssetStore({.files = variants::test_pages(), .globalHashes = {}, .pageHashes = {}});
}

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto parts = shipped_parts();
  if (!parts) return parts.error();
  auto& window = parts.value().config.app.windows.front();
  window.label = VARIANT_WINDOW_LABEL;
  window.url = shell::AppPath{"index.html"};
  return assemble_context(std::move(parts).value(), std::move(assets));
}

}  // namespace larchmoss
