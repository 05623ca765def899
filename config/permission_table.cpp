// Resolves the main window's grant against the manifests at start-up, so the
// resolved table can never drift from the vocabulary it is written in.
#include "config/permission_table.hpp"

#include "config/main_window_grant.hpp"
#include "config/permissions/module_manifests.hpp"

namespace larchmoss::config {

shell::Result<shell::PermissionTable> permission_table() {
  shell::Manifests manifests = module_manifests();
  auto resolved = shell::resolve_grant(main_window_grant(), manifests);
  if (!resolved) return resolved.error();
  return shell::PermissionTable{.manifests = std::move(manifests), .resolved = std::move(resolved).value()};
}

}  // namespace larchmoss::config
