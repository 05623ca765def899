// The shipped start-up with a grant that also gives local pages of window
// "main" the link opener's default set (open URLs in its default URL scope,
// reveal items), and a window that shows the local page "opener.html". With
// the opener's commands allowed, a test can see a click or a call reach the
// user's default handler, and see the URL scope refuse what lies outside it.
#include "config/main_window_grant.hpp"
#include "config/permissions/module_manifests.hpp"
#include "src/lib/context_assembly.hpp"
#include "src/lib/context_builder.hpp"
#include "src/lib/embedded_assets.hpp"
#include "tests/variants/test_pages.hpp"

namespace larchmoss {
namespace {

shell::Result<shell::PermissionTable> permission_table_with_opener() {
  shell::Grant grant = config::main_window_grant();
  grant.permissions.emplace_back("opener:default");
  shell::Manifests manifests = config::module_manifests();
  auto resolved = shell::resolve_grant(grant, manifests);
  if (!resolved) return resolved.error();
  return shell::PermissionTable{.manifests = std::move(manifests), .resolved = std::move(resolved).value()};
}

}  // namespace

shell::AssetStore embedded_assets() {
  return shell::AssetStore({.files = variants::test_pages(), .globalHashes = {}, .pageHashes = {}});
}

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto parts = shipped_parts();
  if (!parts) return parts.error();
  auto permissions = permission_table_with_opener();
  if (!permissions) return permissions.error();
  parts.value().permissions = std::move(permissions).value();
  parts.value().config.app.windows.front().url = shell::AppPath{"opener.html"};
  return assemble_context(std::move(parts).value(), std::move(assets));
}

}  // namespace larchmoss
