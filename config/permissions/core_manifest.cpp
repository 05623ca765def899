// Permissions of the core module: it has no commands of its own; its default
// set gathers the default sets of the nine core modules.
#include "config/permissions/module_manifests.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kDefaultSet[] = {
    "core:path:default",  "core:event:default",     "core:window:default", "core:webview:default", "core:app:default",
    "core:image:default", "core:resources:default", "core:menu:default",   "core:tray:default",
};

}  // namespace

shell::ModuleManifest core_manifest() {
  return shell::ModuleManifest{
      .defaultSet = shell::PermissionSet{.identifier = "default", .description = "", .members = kDefaultSet},
      .permissions = {},
      .sets = {},
      .scopeSchema = std::nullopt,
  };
}

}  // namespace larchmoss::config
